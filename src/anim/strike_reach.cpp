#include "anim/strike_reach.h"

#include <cmath>

#include "state/attack_viability.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/slots.h"

bool StrikeReaches(int cyc, int v, const StrikeTest& test) {
    if (v == cyc) return false;
    if (!(wX[v] - test.reach < wX[cyc] && wX[cyc] < wX[v] + test.reach)) return false;
    const bool standing = test.form == StrikeForm::Standing;
    // A standing victim is met at its drawing layer, a lying one at its depth.
    const float line = standing ? static_cast<float>(pZ[v]) : pY[v];
    if (!(line - test.depthReach < pY[cyc] && pY[cyc] < line + test.depthReach)) return false;
    if (standing) {
        // Level with the striker counts as in front, whichever way he faces.
        const bool inFront = (pDir[cyc] == 0 && wX[cyc] <= wX[v]) || (pDir[cyc] == 1 && wX[cyc] >= wX[v]);
        if (!inFront) return false;
    } else if (pDown[v] != 1) {
        return false;
    }
    return Lookup(AttackViable, pAnim[v]) == (standing ? kViableStanding : kViableDowned);
}

void StrikeHitTest(int cyc, const StrikeTest& test, void (*hit)(int cyc, int v)) {
    for (int v = 1; v <= no_plays; ++v) {
        if (test.firstOnly && pHurting[cyc] != 0) return;
        if (!StrikeReaches(cyc, v, test)) continue;
        pHurting[cyc] = v;
        pFoc[v] = cyc;
        hit(cyc, v);
    }
}

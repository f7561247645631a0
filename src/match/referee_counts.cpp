#include "match/referee_counts.h"

#include <cmath>

#include "combat/referee_calls.h"
#include "state/anim_numbers.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

bool near(int r, int t, const RefereeReach& reach, float depth) {
    return std::fabs(wX[r] - wX[t]) < reach.x && std::fabs(pY[r] - depth) < reach.depth;
}

void link(int r, int v, int faced, int anim) {
    pCounting[r] = v;
    pCounter[v] = r;
    pDir[r] = wX[r] >= wX[faced] ? 1 : 0;
    pAnimTim[r] = 0;
    pAnim[r] = anim;
    pReady[r] = 0;
}

// What every count or check asks of the slot counted.
bool countable(int r, int v) {
    return r != v && matchstate == 1 && FallCountsAt(v) && TakingPart(v) && pCounter[v] == 0 &&
           pJob[v] == kJobWrestler;
}

}  // namespace


// One press can link several slots in reach, but the referee counts or checks only the
// last of them. The others are let go again: a link he is not counting would keep every
// referee from ever checking that man until he stood up, so a man knocked out beside a
// pin could lie there uncounted for good.
void releaseUncounted(int r, const bool (&linked)[kSlotEntries]) {
    for (int v = 1; v < kSlotEntries; ++v)
        if (linked[v] && v != pCounting[r] && pCounter[v] == r) pCounter[v] = 0;
}

void RefereeChecks(int r) {
    bool linked[kSlotEntries] = {};
    for (int v = 1; v <= no_plays && v < kSlotEntries; ++v) {
        // In a tag match only the legal men's pins and holds count; the flag carries over
        // from the pin to the hold, as a holder who pins nobody passes the pin's test.
        bool tagOk = teams != kTagTeams;
        const int p = pPinning[v];
        if (teams == kTagTeams && IsLegalMan(v) && IsLegalMan(p)) tagOk = true;
        if (p > 0 && pins == 1 && pAnim[v] == kAnimPinning && near(r, v, kPinReach, pY[v]) &&
            countable(r, v) && TakingPart(p) && !SameSide(v, p) && tagOk)
            link(r, v, v, kAnimRefKneel);

        const int h = pSubmitting[v];
        if (teams == kTagTeams && IsLegalMan(v) && IsLegalMan(h)) tagOk = true;
        // A held wrestler who tapped while nobody watched is still there to be seen: the
        // referee who arrives decides it rather than never looking at the hold at all.
        if (h > 0 && subs == 1 && near(r, h, kHoldReach, static_cast<float>(pZ[h])) &&
            countable(r, v) && TakingPart(h) && pJob[h] == kJobWrestler && !SameSide(v, h) && tagOk)
            link(r, v, h, kAnimRefHoldCheck);

        const bool downCheck = kos == 1 || injs == 1 || bleeds == 1;
        if (downCheck && pAnim[v] == kAnimLying && near(r, v, kDownReach, static_cast<float>(pZ[v])) &&
            countable(r, v))
            link(r, v, v, kAnimRefDownCheck);
        linked[v] = pCounter[v] == r;
    }
    releaseUncounted(r, linked);
}

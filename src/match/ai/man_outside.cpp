#include "match/ai/man_outside.h"

#include <algorithm>
#include <cmath>

#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

bool aPlayersMan(int f) { return f > 0 && f < kSlotEntries && pControl[f] != kComputerControl; }

// A computer wrestler free to go for a man outside: on his feet and not roaming a while
// after a chase he gave up (way_out.cpp), which going straight back would undo.
bool freeToGo(int c) { return pControl[c] == kComputerControl && pDown[c] == 0 && pDetour[c] == 0; }

int nearestToGo(int f) {
    int nearest = 0;
    float best = 0;
    for (int c = 1; c <= no_plays && c < kSlotEntries; ++c) {
        if (!freeToGo(c) || !FollowsHimOut(c, f)) continue;
        const float apart = std::fabs(wX[c] - wX[f]) + std::fabs(pY[c] - pY[f]);
        if (nearest == 0 || apart < best) nearest = c, best = apart;
    }
    return nearest;
}

}  // namespace

// His arrows are his latest presses, this tick's where his slot has had its turn before
// the asking one's, the last tick's otherwise (they are cleared in his own turn).
bool LetBackIn(int f) {
    if (rules == 0 || !aPlayersMan(f) || AreaAt(wX[f], pY[f]) == ArenaArea::Ring) return false;
    if (pDown[f] != 0 || pAnim[f] == kAnimFrontIn || pAnim[f] == kAnimRightIn || pAnim[f] == kAnimLeftIn) return true;
    if (pAnim[f] != kAnimWalking) return false;
    const bool across = (wX[f] < kRingLeft && cRight[f] == 1) || (wX[f] > kRingRight && cLeft[f] == 1);
    const bool upOrDown = (pY[f] > kRingFront && cUp[f] == 1) || (pY[f] < kRingBack && cDown[f] == 1);
    return across || upOrDown;
}

// Where a fall counts out there too, the wait stands while he lies: once outside with him,
// the computer man does not walk back in to wait again every time he knocks him down.
// Where falls count only in the ring, he lets him lie and goes back in to wait at the
// ropes, and the wait starts again once he is up; it stands while he makes for the ring.
void TimeOutside(int s) {
    const bool outside = matchstate == 1 && aPlayersMan(s) && AreaAt(wX[s], pY[s]) != ArenaArea::Ring;
    if (!outside || (pDown[s] != 0 && rules != 0)) pStoodOut[s] = 0;
    else if (pDown[s] == 0 && !LetBackIn(s)) pStoodOut[s] = std::min(pStoodOut[s] + 1, kWaitAtTheRopes + 1);
}

bool FollowsHimOut(int i, int f) {
    return aPlayersMan(f) && pStoodOut[f] > kWaitAtTheRopes && !LetBackIn(f) && MayFightNow(i, f);
}

int KeptToOutside(int i) { return FollowsHimOut(i, pFoc[i]) ? pFoc[i] : 0; }

int SoughtOutside(int i) {
    if (matchstate != 1 || !freeToGo(i)) return 0;
    for (int f = 1; f <= no_plays && f < kSlotEntries; ++f)
        if (FollowsHimOut(i, f) && nearestToGo(f) == i) return f;
    return 0;
}

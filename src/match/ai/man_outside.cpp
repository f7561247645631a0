#include "match/ai/man_outside.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "match/climbing.h"
#include "match/walk_step.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kCrossingsIn[] = {kAnimFrontIn, kAnimRightIn, kAnimLeftIn};

bool aPlayersMan(int f) { return f > 0 && f < kSlotEntries && pControl[f] != kComputerControl; }

bool crossingIn(int f) { return std::count(std::begin(kCrossingsIn), std::end(kCrossingsIn), pAnim[f]) > 0; }

// How far a man at (x, depth) stands from the nearest push zone of a crossing into the
// ring (0 inside one). Nearer the ring rectangle is not nearer the way in: along the front
// floor below the apron, and up a side floor's edge past the side ropes' ends, a man keeps
// his distance from the ring while he walks towards the crossing, or away from it.
float wayIntoTheRing(float x, float depth) {
    float nearest = std::numeric_limits<float>::max();
    for (int anim : kCrossingsIn) {
        const PushZone z = CrossingPushZone(anim);
        nearest = std::min(nearest, DistanceToRectangle(z.left, z.right, z.top, z.bottom, x, depth));
    }
    return nearest;
}

// README, Known limits: '... a choice to go out to him holds for ten seconds whatever he
// does on his feet.' Let back in the moment he turned to the ring, a player who walked
// away from it and turned to it whenever the computer man came near kept him running out
// and back in for a minute without a blow.
bool goingOutHolds(int f) { return pGoneOutFor[f] > 0 && pGoneOutFor[f] < kGoingOutHolds; }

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

// His step since his last turn, as far as it got him.
// README, Known limits: '... one whose steps have taken him no nearer for half a second
// stands out there, whatever he holds ...' Let back in for the arrow he held towards the
// ring, a player beside a corner of the front floor, where the apron runs on past the
// ropes' ends and Up takes him nowhere, had the computer man wait at the ropes for as
// long as he held it: a Best of Three stood for 30 minutes, a One on One ran to its time
// limit and was drawn. Only where his steps take him counts: half a step nearer
// at least, as a step in depth takes him, for the blocking slides a man out of another's
// box a fraction of a step at a time, whichever way he walks, and a dazed man's stagger,
// back from the way he presses, is none of his steps; and at the ropes his push through
// them, which starts his crossing (climbing.h): risen where the push starts, he had no
// step to take nearer, and the computer man beside him took him at the ropes as often as
// he rose.
void countTheWayIn(int s, bool outside) {
    // Asked of every slot every tick, and of use only for a player's man outside.
    const float way = outside ? wayIntoTheRing(wX[s], pY[s]) : 0;
    const bool onHisFeet = outside && pDown[s] == 0;
    const auto aStepNearer = [&] { return way <= pWayIn[s] - std::fabs(WalkStepOf(s).depth) / 2; };
    const auto pushes = [&] { return way == 0 && PushesThroughARope(s); };
    const bool nearer = onHisFeet && pAnim[s] == kAnimWalking && pDazed[s] == 0 && (aStepNearer() || pushes());
    // In the ring, as he lies and as he stands up, his way is taken as it is: stepping
    // out, rising or being thrown nearer the ropes is no step of his towards them.
    pWayIn[s] = outside ? way : 0;
    pNoNearerIn[s] = nearer ? 0 : std::min(pNoNearerIn[s] + 1, kGettingInLasts);
    if (!onHisFeet) pNoNearerIn[s] = kGettingInLasts;
}

}  // namespace

// His time out there counts what he did up to this turn; the others' turns ask after it
// as it stands, this tick's where his turn came first, the last tick's otherwise.
bool LetBackIn(int f) {
    if (rules == 0 || !aPlayersMan(f) || AreaAt(wX[f], pY[f]) == ArenaArea::Ring) return false;
    if (pDown[f] != 0 || crossingIn(f)) return true;
    return pNoNearerIn[f] < kGettingInLasts && !goingOutHolds(f);
}

// Where a fall counts out there too, the wait stands while he lies: once outside with him,
// the computer man does not walk back in to wait again every time he knocks him down.
// Where falls count only in the ring, he lets him lie and goes back in to wait at the
// ropes, and the wait starts again once he is up; it stands while he is let back in. The
// choice to go out to him is taken as his wait runs out and he is not let back in, and
// counted from then until he is.
void TimeOutside(int s) {
    const bool outside = matchstate == 1 && aPlayersMan(s) && AreaAt(wX[s], pY[s]) != ArenaArea::Ring;
    countTheWayIn(s, outside);
    if (!outside || (pDown[s] != 0 && rules != 0)) pStoodOut[s] = 0;
    else if (pDown[s] == 0 && !LetBackIn(s)) pStoodOut[s] = std::min(pStoodOut[s] + 1, kWaitAtTheRopes + 1);
    const bool goneOutTo = outside && pStoodOut[s] > kWaitAtTheRopes && !LetBackIn(s);
    pGoneOutFor[s] = goneOutTo ? std::min(pGoneOutFor[s] + 1, kGoingOutHolds) : 0;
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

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
// README, Known limits: '... One whose steps have taken him no nearer for half a second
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
// README, Known limits: '... his getting in judged by what his steps and his push
// achieve, not by the keys he holds.' Counted by the key held, a tap of the arrow into
// the ropes let him back in for half a second, and a push of two ticks in twenty-five, or
// four on and four off, never crosses (the upkeep takes back half of what a push gains):
// a player tapping at the ropes had the computer man stand inside them for as long as he
// liked. While he is let back in, a step counts past the nearest he had come since, and
// a push only past the furthest it had got since he stood out there, as a push that goes
// on to cross gets further every tick.
void countTheWayIn(int s, bool outside) {
    // Asked of every slot every tick, and of use only for a player's man outside.
    const float way = outside ? wayIntoTheRing(wX[s], pY[s]) : 0;
    const bool onHisFeet = outside && pDown[s] == 0;
    const bool walks = onHisFeet && pAnim[s] == kAnimWalking && pDazed[s] == 0;
    const bool aStepNearer = walks && way <= pWayIn[s] - std::fabs(WalkStepOf(s).depth) / 2;
    const bool pushesFurther = walks && way == 0 && pFriction[s] > pPushedIn[s];
    if (pushesFurther) pPushedIn[s] = pFriction[s];
    const bool further = aStepNearer || pushesFurther;
    pNoNearerIn[s] = further ? 0 : std::min(pNoNearerIn[s] + 1, kGettingInLasts);
    if (!onHisFeet) pNoNearerIn[s] = kGettingInLasts;
    // In the ring, as he lies and as he stands up, his way is taken as it is: stepping
    // out, rising or being thrown nearer the ropes is no step of his towards them.
    const bool gettingIn = pNoNearerIn[s] < kGettingInLasts;
    if (!outside) pWayIn[s] = 0;
    else if (further || !gettingIn) pWayIn[s] = way;
}

bool crossingRopes(int s) { return pAnim[s] >= kAnimFrontIn && pAnim[s] <= kAnimLeftOut; }

// His ticks back in the ring since he last stood outside, up to the moment he is in.
void countTheTimeBackIn(int s, bool inTheRing) {
    pBackInFor[s] = inTheRing && !crossingRopes(s) ? std::min(pBackInFor[s] + 1, kBackInAMoment) : 0;
}

// README, Known limits: '... a dip into the ring and out again starts none of it again,
// for he is in once he has stood in the ring for a second ...' Taken for a man in the
// ring once over the ropes, a player who climbed in and straight out again started the
// computer man's wait again every time, and stood unfought outside for minutes (a Tag
// Team's legal man: three minutes over 36 dips).
bool outThere(int s, bool outside) { return outside || (rules != 0 && pBackInFor[s] < kBackInAMoment); }

// README, Known limits: 'The let-back is a grace of 25 seconds from the first time he is
// let back in: one who is not in the ring by then, and has not lain out there since, is
// gone out to and fought until he is in or lies ...' Let back in for as long as a step of
// his took him nearer, a player who crept along the front floor by taps of the arrow,
// each a step nearer a way in, stood unfought for 37 to 52 seconds at a stretch.
bool waitedOut(int f) { return pStoodOut[f] > kWaitAtTheRopes || pLetBackFor[f] >= kLetBackAtMost; }

}  // namespace

// His time out there counts what he did up to this turn; the others' turns ask after it
// as it stands, this tick's where his turn came first, the last tick's otherwise.
bool LetBackIn(int f) {
    if (rules == 0 || !aPlayersMan(f) || AreaAt(wX[f], pY[f]) == ArenaArea::Ring) return false;
    if (pDown[f] != 0 || crossingIn(f)) return true;
    return pNoNearerIn[f] < kGettingInLasts && pLetBackFor[f] < kLetBackAtMost && !goingOutHolds(f);
}

// Where a fall counts out there too, the wait stands while he lies: once outside with him,
// the computer man does not walk back in to wait again every time he knocks him down.
// Where falls count only in the ring, he lets him lie and goes back in to wait at the
// ropes, and the wait starts again once he is up, as does his grace; the wait stands
// while he is let back in, and while he is back in the ring for less than a moment. The
// grace runs from the first tick he is let back in, whatever he does after. The choice to
// go out to him is taken as his wait or his grace runs out and he is not let back in, and
// counted from then until he is.
void TimeOutside(int s) {
    const bool playing = matchstate == 1 && aPlayersMan(s);
    const bool outside = playing && AreaAt(wX[s], pY[s]) != ArenaArea::Ring;
    countTheWayIn(s, outside);
    countTheTimeBackIn(s, playing && !outside);
    const bool there = playing && outThere(s, outside);
    const bool lies = outside && pDown[s] != 0 && rules != 0;
    if (!there || lies) {
        pStoodOut[s] = pLetBackFor[s] = pPushedIn[s] = 0;
    } else if (outside && pDown[s] == 0 && !LetBackIn(s)) {
        pStoodOut[s] = std::min(pStoodOut[s] + 1, kWaitAtTheRopes + 1);
    }
    if (there && !lies && (pLetBackFor[s] > 0 || LetBackIn(s)))
        pLetBackFor[s] = std::min(pLetBackFor[s] + 1, kLetBackAtMost);
    const bool goneOutTo = there && waitedOut(s) && !LetBackIn(s);
    pGoneOutFor[s] = goneOutTo ? std::min(pGoneOutFor[s] + 1, kGoingOutHolds) : 0;
}

bool FollowsHimOut(int i, int f) { return aPlayersMan(f) && waitedOut(f) && !LetBackIn(f) && MayFightNow(i, f); }

// README, Known limits: '... and the computer man out there after him waits out there
// meanwhile.' Gone back in after a man who climbed in, he was crossing the ropes as the
// man climbed straight out again, and crossed back out after him as he climbed in once
// more: a Tag Team's legal man dipping in and out every two seconds went a minute and a
// half without a blow.
bool WaitsOutThere(int i) {
    const int f = pFoc[i];
    if (matchstate != 1 || rules == 0 || !aPlayersMan(f) || AreaAt(wX[i], pY[i]) == ArenaArea::Ring) return false;
    const bool dipsIn = crossingIn(f) || (AreaAt(wX[f], pY[f]) == ArenaArea::Ring && pBackInFor[f] < kBackInAMoment);
    return dipsIn && waitedOut(f) && MayFightNow(i, f);
}

int KeptToOutside(int i) { return FollowsHimOut(i, pFoc[i]) ? pFoc[i] : 0; }

int SoughtOutside(int i) {
    if (matchstate != 1 || !freeToGo(i)) return 0;
    for (int f = 1; f <= no_plays && f < kSlotEntries; ++f)
        if (FollowsHimOut(i, f) && nearestToGo(f) == i) return f;
    return 0;
}

// Every round of traps that held a man still (the strip behind the railings, a corner, a
// crowd of referees, a ring of tables and ladders) was closed by a rule for its shape,
// and the next seeds found the next shape. This file keeps the promise whatever the
// shape: it watches how far a man gets, not what stands round him.
#include "match/ai/getting_free.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "match/ai/computer_attacks.h"
#include "match/ai/free_floor.h"
#include "match/ai/presses.h"
#include "match/ai/way_out.h"
#include "match/referee_counts.h"
#include "match/walk_step.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

void (*wayObserver)(const WayNote& note) = nullptr;

namespace {

// A route is searched again at its turn, or after this long: the men on it move.
constexpr int kSearchAgainTicks = 30;
// The box a manager or an eliminated man who gave his target up holds round himself.
constexpr float kHoldHalfSize = 5.0f;
// Arrived, a man has no nearest to beat: the next tick starts the chase anew.
constexpr float kChaseAnew = FLT_MAX;

// Every computer slot out in the arena stays on one spot or not, and gives his target up
// when he does: a manager or an eliminated man crowded on the front floor too.
bool staysWatched(int i) { return pOut[i] == 1 && pControl[i] == kComputerControl; }

// The whole ladder from his entrance on: the next man's entrance waits for him to reach
// the ring, and a referee holding his box at the top of the aisle once kept the bell from
// ever ringing.
bool watched(int i) {
    const bool inTheMatch = matchstate == 0 || (matchstate == 1 && TakingPart(i));
    return inTheMatch && staysWatched(i) && (pJob[i] == kJobWrestler || pJob[i] == kJobReferee);
}

// ---- the chase ----------------------------------------------------------------------------

// The man computer wrestler i closes in on to fight him, or the man whose fall referee i
// goes to count: his focus, while he does; else 0.
int chased(int i) {
    const int f = pFoc[i];
    if (f <= 0 || f >= kSlotEntries || f == i) return 0;
    if (pJob[i] == kJobReferee) return cPin[i] == 1 ? f : 0;
    const bool closing = pWalkAtt[i] == kWalkCloseIn || pWalkAtt[i] == kWalkStrikingRange;
    return closing && MayFightNow(i, f) ? f : 0;
}

// How far slot i reaches: a wrestler the reach of his attacks, a referee the nearest
// that any count or check asks.
Place reachOf(int i) {
    if (pJob[i] == kJobReferee) return {kDownReach.x, kDownReach.depth};
    return {static_cast<float>(cpuAware), kLayerReach};
}

// A way dx across and dy in depth, as long as slot i's walk across would be: his step in
// depth is shorter.
float acrossAndDeep(int i, float dx, float dy) {
    const WalkStep step = WalkStepOf(i);
    return step.depth != 0 ? dx + dy * step.x / step.depth : dx + dy;
}

// How far slot i stands from having man f in reach (0 there).
float outOfReach(int i, int f) {
    const Place reach = reachOf(i);
    const float dx = std::max(0.0f, std::fabs(wX[f] - wX[i]) - reach.x);
    const float dy = std::max(0.0f, std::fabs(pY[f] - pY[i]) - reach.depth);
    return acrossAndDeep(i, dx, dy);
}

void watchTheChase(int i) {
    const int f = chased(i);
    if (f == 0) {
        pChased[i] = pNoNearer[i] = 0;
        return;
    }
    const float d = outOfReach(i, f);
    if (f != pChased[i] || d < pNearest[i]) {
        pChased[i] = f;
        pNearest[i] = d;
        pNoNearer[i] = 0;
    } else if (pReady[i] == 1) {
        ++pNoNearer[i];
    }
    if (d == 0) pNearest[i] = kChaseAnew;
}

// ---- the stay -------------------------------------------------------------------------------

void startTheStay(int i) {
    pStayX[i] = wX[i];
    pStayY[i] = pY[i];
    pStayed[i] = 0;
}

bool awayFrom(int i, float x, float depth) {
    return std::fabs(wX[i] - x) > kStayReach || std::fabs(pY[i] - depth) > kStayReach;
}

// A dazed man staggers back from where he goes, against the ropes as often as not, until
// his head clears: no box holds him there.
void watchTheStay(int i) {
    if (awayFrom(i, pStayX[i], pStayY[i])) startTheStay(i);
    else if (pAnim[i] == kAnimWalking && pDazed[i] == 0) ++pStayed[i];
}

// ---- where he is going ------------------------------------------------------------------

// The goal: the ground from which he has the man he chases in reach (a hair inside it),
// else his target box.
constexpr float kInsideTheReach = 1.0f;

BlockBox goalOf(int i) {
    const int f = pChased[i];
    if (f == 0) return {wTX1[i], wTX2[i], pTY1[i], pTY2[i]};
    const Place reach = reachOf(i);
    const float x = reach.x - kInsideTheReach, depth = reach.depth - kInsideTheReach;
    return {wX[f] - x, wX[f] + x, pY[f] - depth, pY[f] + depth};
}

bool there(int i) {
    if (pChased[i] != 0) return outOfReach(i, pChased[i]) == 0;
    const float x1 = std::min(wTX1[i], wTX2[i]), x2 = std::max(wTX1[i], wTX2[i]);
    const float y1 = std::min(pTY1[i], pTY2[i]), y2 = std::max(pTY1[i], pTY2[i]);
    return wX[i] >= x1 && wX[i] <= x2 && pY[i] >= y1 && pY[i] <= y2;
}

// ---- the ways ----------------------------------------------------------------------------

// Where he took his way from: a slip or a roam has got him somewhere once he is away from it.
void takenHere(int i, int way) {
    pGetFree[i] = way;
    pWayX[i] = wX[i];
    pWayY[i] = pY[i];
}

void roamAWhile(int i) {
    pWalkAtt[i] = kWalkRoam;
    pDetour[i] = kDetourTicks;
}

// The first way: he roams a while; one set on a corner post gives the climb up and goes
// for his man instead, and thinks of no post until the roam is over. A referee puts down
// what he carries; a manager, or a man out of the match, holds where he stands.
WayTaken giveTheTargetUp(int i) {
    roamAWhile(i);
    if (pClimbAim[i] != kNoClimb) pWalkAtt[i] = kWalkCloseIn;
    pClimbAim[i] = kNoClimb;
    if (pJob[i] == kJobReferee && (pCarrying[i] > 0 || pHolding[i] > 0)) cPick[i] = 1;
    if (pJob[i] == kJobManager || pMatchState[i] == kSlotOut) {
        pWalkAtt[i] = kWalkKeepTheBox;
        wTX1[i] = wX[i] - kHoldHalfSize;
        wTX2[i] = wX[i] + kHoldHalfSize;
        pTY1[i] = pY[i] - kHoldHalfSize;
        pTY2[i] = pY[i] + kHoldHalfSize;
    }
    takenHere(i, kWayRoamed);
    return WayTaken::TargetGivenUp;
}

void slipFree(int i) { takenHere(i, kWaySlip); }

// A route to where he is going; where he is there already but walks on one spot (held
// between two men stepping out of one's box into the other's, say), it is the boxes
// round him that hold him, and he slips free of them.
void searchTheRoute(int i, bool stayed) {
    Place leg{};
    switch (RouteOverTheFloor(i, goalOf(i), leg)) {
    case RouteFound::AlreadyThere:
        if (stayed) slipFree(i);
        else pGetFree[i] = kWayNone;
        return;
    case RouteFound::Found:
        pGetFree[i] = kWayRoute;
        pWayX[i] = leg.x;
        pWayY[i] = leg.depth;
        pWayTim[i] = kSearchAgainTicks;
        return;
    case RouteFound::None: slipFree(i); return;
    }
}

// The man nearest to computer wrestler i, other than the one he goes for, whom he may
// fight now; 0 when there is none.
int anotherMan(int i) {
    int nearest = 0;
    float best = 0;
    for (int v = 1; v <= no_plays; ++v) {
        if (v == pFoc[i] || !MayFightNow(i, v)) continue;
        const float apart = acrossAndDeep(i, std::fabs(wX[v] - wX[i]), std::fabs(pY[v] - pY[i]));
        if (nearest == 0 || apart < best) nearest = v, best = apart;
    }
    return nearest;
}

// Slipped free and still nowhere: what holds him is no box. A wrestler goes for another
// man; with none, or as a referee, he roams a while and comes at it again from wherever
// that takes him. He slips on until he stands clear.
WayTaken giveItUp(int i) {
    const int other = pJob[i] == kJobWrestler && pChased[i] != 0 ? anotherMan(i) : 0;
    if (other != 0) {
        pFoc[i] = other;
        pWalkAtt[i] = kWalkCloseIn;
    } else {
        roamAWhile(i);
    }
    pChased[i] = 0;
    slipFree(i);
    return other != 0 ? WayTaken::AnotherMan : WayTaken::Roam;
}

// A watch ran out: the next way, and both watches start again from here, the stuck
// counter with them: held in a box for a few steps from here on is news to the way out.
void nextWay(int i, bool stayed) {
    WayNote note{i, WayTaken::Route, stayed, pStayed[i], pNoNearer[i], pChased[i], wX[i], pY[i]};
    if (stayed && (pGetFree[i] == kWayNone || !watched(i))) {
        note.way = giveTheTargetUp(i);
    } else {
        switch (pGetFree[i]) {
        case kWayNone:
        case kWayRoamed: searchTheRoute(i, stayed); break;
        case kWayRoute: slipFree(i); break;
        default: note.way = giveItUp(i); break;
        }
    }
    if (note.way == WayTaken::Route && pGetFree[i] == kWaySlip) note.way = WayTaken::Slip;
    // Already where he was going, and no stay: no way to take.
    if (pGetFree[i] != kWayNone && wayObserver) wayObserver(note);
    startTheStay(i);
    pNoNearer[i] = 0;
    pNowhere[i] = 0;
    if (pChased[i] != 0) pNearest[i] = outOfReach(i, pChased[i]);
}

// Along the route's stretch, pressing straight or diagonally as the stretch runs; at its
// end, or when the men on it may have moved, the route is searched again.
void followTheRoute(int i) {
    const WalkStep step = WalkStepOf(i);
    const bool atTheTurn = std::fabs(pWayX[i] - wX[i]) <= step.x && std::fabs(pWayY[i] - pY[i]) <= step.depth;
    if (--pWayTim[i] <= 0 || atTheTurn || there(i)) searchTheRoute(i, false);
    if (pGetFree[i] != kWayRoute) return;
    const float toX = pWayX[i] - wX[i], toY = pWayY[i] - pY[i];
    Release(i, Arrow::Left);
    Release(i, Arrow::Up);
    if (std::fabs(toX) > step.x / 2) PressAnyway(i, toX > 0 ? Arrow::Right : Arrow::Left);
    if (std::fabs(toY) > step.depth / 2) PressAnyway(i, toY > 0 ? Arrow::Down : Arrow::Up);
}

bool clearAt(int i, float x, float depth) {
    BlockBox box{};
    return BlockerAt(i, x, depth) == 0 && !ItemBoxAt(x, depth, box);
}

// Clear of every man's and item's box, where he stands and where the step he presses
// goes, held to his limits as the walk is: the slip lets him through nothing more, and the
// blocking may hold him again. A step pressed into the ropes as well as into a box beside
// him counted as clear where it went past the rope, and a man pushing out at the ropes
// beside a referee slipped and stopped again every watch, for seventeen seconds.
bool standsClear(int i) {
    const WalkStep step = WalkStepOf(i);
    const float dx = cRight[i] == cLeft[i] ? 0 : cRight[i] == 1 ? step.x : -step.x;
    const float dy = cDown[i] == cUp[i] ? 0 : cDown[i] == 1 ? step.depth : -step.depth;
    const float x = std::clamp(wX[i] + dx, static_cast<float>(lLeft[i]), static_cast<float>(lRight[i]));
    const float depth = std::clamp(pY[i] + dy, static_cast<float>(lTop[i]), static_cast<float>(lBot[i]));
    return clearAt(i, wX[i], pY[i]) && clearAt(i, x, depth);
}

// Away from where the slip or the roam began he got somewhere: the ladder starts again.
// Where he is going is no proof of it where he goes there on one spot: with the man he
// chased in reach from where he gave him up, the attack on a man in reach took his roam
// back, he trod on as before, and the first way was taken again at every stay, the next
// never (a Free for All, 22182 in the ledger: nine times in eight seconds).
bool gotSomewhere(int i) { return awayFrom(i, pWayX[i], pWayY[i]); }

// The slip ends as he stands clear, or has the man he goes for in reach, before their boxes
// meet. Kept on to the end of the match by a referee who stood clear on one spot, kneeling
// and checking holds, it outlasted its work by minutes.
void slipOn(int i) {
    if (there(i) || standsClear(i)) pGetFree[i] = gotSomewhere(i) ? kWayNone : kWaySlipped;
}

void forgetIt(int i) {
    pGetFree[i] = kWayNone;
    pChased[i] = pNoNearer[i] = 0;
    startTheStay(i);
}

// Off the ladder past its first way (a manager, a man out of the match): no chase, and no
// way of the others he may have been on when he left the match.
void keepToTheFirstWay(int i) {
    if (pGetFree[i] != kWayRoamed) pGetFree[i] = kWayNone;
    pChased[i] = pNoNearer[i] = 0;
}

}  // namespace

void GetFree(int i) {
    if (!staysWatched(i)) return forgetIt(i);
    watchTheStay(i);
    if (watched(i)) watchTheChase(i);
    else keepToTheFirstWay(i);
    const bool stayed = pStayed[i] > (pGetFree[i] == kWayNone ? kStayBeforeTheRoam : kStayTooLong);
    if (stayed || pNoNearer[i] > kNoNearerTooLong) nextWay(i, stayed);
    if (pGetFree[i] == kWayRoute) followTheRoute(i);
    else if (pGetFree[i] == kWaySlip) slipOn(i);
    else if ((pGetFree[i] == kWaySlipped || pGetFree[i] == kWayRoamed) && gotSomewhere(i)) pGetFree[i] = kWayNone;
}

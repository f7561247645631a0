#include "match/ai/crossing_route.h"

#include <algorithm>

#include "anim/apron_positions.h"
#include "combat/ring_zones.h"
#include "match/climbing.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

enum class RopeAxis { X, Depth };
constexpr int kOnFoot = 0;   // no rope between the two parts: the floors meet in front
constexpr float kWaitBack = 40;   // how far inside the ropes a man waits for one coming in
// A man on the front floor walks this far past a side floor's edge before he turns up
// onto it: at the edge itself he is still below the gap, where a step up is taken back.
constexpr float kPastTheCorner = 1;
// A box pulled out of the ringside gap keeps at least this much of the part it lands in.
constexpr float kPulledSpan = 10;
// A part of the arena no further than this from the nearest one to a box in the gap
// keeps a referee who stands in it there.
constexpr float kStayInPart = 10;
// A referee who has no fall to go to stands this far inside the part his box is pulled
// into, clear of the ropes and the corners where the wrestlers come and go.
constexpr float kClearOfTheEdge = 40;

// From the part that holds the slot to the part its box lies in: the crossing that leads
// there and the axis along its rope. The floors meet without a rope, only where the front
// floor is wide: from a side floor the slot first walks down onto the front floor, kept
// to his own side floor's width so that he does not push through the side ropes on the
// way; from the front floor he walks along it, kept below the apron so that he does not
// push over the front rope, out to the side floor's width.
struct Route {
    ArenaArea from, to;
    int crossing;                              // or kOnFoot
    RopeAxis axis = RopeAxis::X;               // the crossing's rope runs along it
    ArenaArea widthOf = ArenaArea::Anywhere;   // on foot: kept within this part's width
};
constexpr Route kRoutes[] = {
    {ArenaArea::Ring, ArenaArea::FloorFront, kAnimFrontOut, RopeAxis::X},
    {ArenaArea::Ring, ArenaArea::FloorLeft, kAnimLeftOut, RopeAxis::Depth},
    {ArenaArea::Ring, ArenaArea::FloorRight, kAnimRightOut, RopeAxis::Depth},
    {ArenaArea::FloorFront, ArenaArea::Ring, kAnimFrontIn, RopeAxis::X},
    {ArenaArea::FloorLeft, ArenaArea::Ring, kAnimLeftIn, RopeAxis::Depth},
    {ArenaArea::FloorRight, ArenaArea::Ring, kAnimRightIn, RopeAxis::Depth},
    {ArenaArea::FloorLeft, ArenaArea::FloorFront, kOnFoot, {}, ArenaArea::FloorLeft},
    {ArenaArea::FloorRight, ArenaArea::FloorFront, kOnFoot, {}, ArenaArea::FloorRight},
    {ArenaArea::FloorLeft, ArenaArea::FloorRight, kOnFoot, {}, ArenaArea::FloorLeft},
    {ArenaArea::FloorRight, ArenaArea::FloorLeft, kOnFoot, {}, ArenaArea::FloorRight},
    {ArenaArea::FloorFront, ArenaArea::FloorLeft, kOnFoot, {}, ArenaArea::FloorLeft},
    {ArenaArea::FloorFront, ArenaArea::FloorRight, kOnFoot, {}, ArenaArea::FloorRight},
};

// The part whose limits hold the slot: a slot in the ringside gap keeps the limits it
// came with, and they are what it can walk in.
ArenaArea areaHolding(int i) {
    if (pInside[i] == 1) return ArenaArea::Ring;
    for (ArenaArea a : {ArenaArea::FloorFront, ArenaArea::FloorLeft, ArenaArea::FloorRight}) {
        const AreaLimits l = LimitsOf(a);
        if (lLeft[i] == l.left && lRight[i] == l.right && lTop[i] == l.top && lBot[i] == l.bottom) return a;
    }
    return ArenaArea::Anywhere;
}

bool goesForFocus(int i) { return pWalkAtt[i] >= kWalkCloseIn && pWalkAtt[i] <= kWalkLooseFollow; }

// A computer wrestler outside the ring on his way in for slot i, who is in the ring.
bool comingInFor(int f, int i) {
    return f > 0 && f < kSlotEntries && pJob[f] == kJobWrestler && pControl[f] == 0 && pInside[f] == 0 &&
           pFoc[f] == i && goesForFocus(f);
}

// How far a point lies from a part's limits (0 within them).
float distanceTo(ArenaArea a, float x, float depth) {
    const AreaLimits l = LimitsOf(a);
    return DistanceToRectangle(static_cast<float>(l.left), static_cast<float>(l.right), static_cast<float>(l.top),
                               static_cast<float>(l.bottom), x, depth);
}

// The span [low, high] cut down to [least, most]; where little or nothing of it lies
// there, a short span on the edge nearest to it.
void pullInto(float& low, float& high, float least, float most) {
    low = std::max(low, least);
    high = std::min(high, most);
    if (high - low >= kPulledSpan) return;
    if (high >= most) low = most - kPulledSpan, high = most;
    else if (low <= least) low = least, high = least + kPulledSpan;
}

// A referee's box pulled into a part of the arena: to its edge when he goes to count a
// fall there, else a few steps inside, where he is in nobody's way.
ArenaArea refereesBoxInto(int i, ArenaArea part) {
    const AreaLimits l = LimitsOf(part);
    const float clear = cPin[i] == 1 ? 0 : kClearOfTheEdge;
    pullInto(wTX1[i], wTX2[i], static_cast<float>(l.left) + clear, static_cast<float>(l.right) - clear);
    pullInto(pTY1[i], pTY2[i], static_cast<float>(l.top) + clear, static_cast<float>(l.bottom) - clear);
    return part;
}

// A referee's box in the ringside gap (a man lying on an apron, say, or the last place
// he went to, kept while he has nothing else to do) is nowhere he can stand: walked at
// straight, it took him through the ropes at it, and from the floor back through them
// at it again, for as long as it lay there. It is pulled into the part nearest to it,
// where he can stand (the one he is in, unless another is plainly nearer), and he goes
// there through one crossing at most: to its edge when he goes to count a fall there,
// else a few steps inside, where he is in nobody's way.
ArenaArea pullOutOfTheGap(int i, ArenaArea from) {
    const float x = (wTX1[i] + wTX2[i]) / 2, depth = (pTY1[i] + pTY2[i]) / 2;
    ArenaArea nearest = ArenaArea::Ring;
    for (ArenaArea a : {ArenaArea::FloorFront, ArenaArea::FloorLeft, ArenaArea::FloorRight})
        if (distanceTo(a, x, depth) < distanceTo(nearest, x, depth)) nearest = a;
    if (from != ArenaArea::Anywhere && distanceTo(from, x, depth) <= distanceTo(nearest, x, depth) + kStayInPart)
        nearest = from;
    return refereesBoxInto(i, nearest);
}

// README, Known limits: 'A computer referee goes out of the ring only to a fall he is on
// his way to count or look at, or to put down outside a prop he holds: not after a man he
// keeps an eye on, nor to a pin already over; once on his way to a man lying outside, he
// goes on until he has looked at him, while the man is still down.' By the rules a referee
// follows the man he keeps an eye on wherever he goes, and after a pin he walked to
// (broken before he got there) follows the pinner, or keeps the box he last drew round
// him: a Deathmatch referee went out and back in after men brawling on the front floor and
// climbing in again, every few seconds, and in an Iron Man of twenty four referees went
// out and in for pins on both sides of the ropes, ten times and more in a row without
// counting one. A fall he is asked to see takes him out as before, and one outside comes
// back in after his man. A man lying outside he set out to stays his fall
// (computer_referee.cpp) until he has looked at him.
bool refereeStaysIn(int i, ArenaArea from, ArenaArea to) {
    return pJob[i] == kJobReferee && cPin[i] == 0 && pCarrying[i] <= 0 && pHolding[i] <= 0 &&
           from == ArenaArea::Ring && to != ArenaArea::Ring;
}

// The apron position of his own team whose push zone holds the middle of a tag-team
// wrestler's box, while he is in the ring: the box lies just past the ropes there on
// purpose, for him to push out into the zone.
const ApronPosition* apronAimedAt(int i) {
    if (teams != kTagTeams || pInside[i] != 1 || pJob[i] != kJobWrestler) return nullptr;
    const float x = (wTX1[i] + wTX2[i]) / 2, depth = (pTY1[i] + pTY2[i]) / 2;
    for (const ApronPosition& p : ApronPositions())
        if (p.team == pTeam[i] && x >= p.left && x <= p.right && depth >= p.top && depth <= p.bottom) return &p;
    return nullptr;
}

// On his way to an apron position he walks along the rope inside the ring until he is
// level with his box there, and only then pushes out at it. Pushing out and along at once,
// he met the side ropes' crossing before the position (it lies just beyond the crossing's
// reach) and went out through the ropes beside the partner he came to tag, and back in,
// again and again.
void alongTheRopeToTheApron(int i) {
    const ApronPosition* p = apronAimedAt(i);
    if (!p) return;
    if (p->pushOut == cLeft || p->pushOut == cRight) {
        if (pY[i] < pTY1[i] || pY[i] > pTY2[i]) FitInto(wTX1[i], wTX2[i], kRingLeft, kRingRight);
    } else if (wX[i] < wTX1[i] || wX[i] > wTX2[i]) {
        FitInto(pTY1[i], pTY2[i], kRingBack, kRingFront);
    }
}

bool routed(int i) {
    return matchstate == 1 && TakingPart(i) && optCage == 0 &&
           (pJob[i] == kJobReferee || pJob[i] == kJobWrestler);
}

}  // namespace

void FitInto(float& low, float& high, float least, float most) {
    if (high > most) {
        low -= high - most;
        high = most;
    }
    if (low < least) {
        high += least - low;
        low = least;
    }
    if (high > most) high = most;
}

void RouteThroughCrossings(int i) {
    if (!routed(i)) return;
    alongTheRopeToTheApron(i);
    const ArenaArea from = areaHolding(i);
    ArenaArea to = AreaAt((wTX1[i] + wTX2[i]) / 2, (pTY1[i] + pTY2[i]) / 2);
    if (refereeStaysIn(i, from, to)) to = refereesBoxInto(i, ArenaArea::Ring);
    if (to == ArenaArea::Anywhere && pJob[i] == kJobReferee) to = pullOutOfTheGap(i, from);
    if (to == from) return;
    // Two men going for each other through one rope would pass each other in it, the one
    // going out as the other comes in, and again, for as long as they kept to it: the one
    // in the ring waits for the one coming in, a few steps back from the ropes, so that
    // the other lands clear of him and walks up to him rather than on top of him.
    if (from == ArenaArea::Ring && to != ArenaArea::Ring && pJob[i] == kJobWrestler && goesForFocus(i) &&
        comingInFor(pFoc[i], i)) {
        FitInto(wTX1[i], wTX2[i], kRingLeft + kWaitBack, kRingRight - kWaitBack);
        FitInto(pTY1[i], pTY2[i], kRingBack, kRingFront - kWaitBack);
        return;
    }
    for (const Route& r : kRoutes) {
        if (r.from != from || r.to != to) continue;
        if (r.crossing == kOnFoot) {
            const AreaLimits front = LimitsOf(ArenaArea::FloorFront);
            const AreaLimits width = LimitsOf(r.widthOf);
            // On the front floor and already past the side floor's edge: straight up onto it.
            if (from == ArenaArea::FloorFront && wX[i] > width.left && wX[i] < width.right) return;
            // Along the front floor he is kept to its depth and led past the corner: a box
            // that ended on the side floor's edge stood him there, at rest in it, for good.
            const float past = from == ArenaArea::FloorFront ? kPastTheCorner : 0;
            const float least = static_cast<float>(width.left) + (r.to == ArenaArea::FloorRight ? past : 0);
            const float most = static_cast<float>(width.right) - (r.to == ArenaArea::FloorLeft ? past : 0);
            FitInto(pTY1[i], pTY2[i], static_cast<float>(front.top), static_cast<float>(front.bottom));
            FitInto(wTX1[i], wTX2[i], least, most);
            return;
        }
        const PushZone zone = CrossingPushZone(r.crossing);
        if (r.axis == RopeAxis::X) FitInto(wTX1[i], wTX2[i], zone.left, zone.right);
        else FitInto(pTY1[i], pTY2[i], zone.top, zone.bottom);
        return;
    }
}

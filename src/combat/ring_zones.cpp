#include "combat/ring_zones.h"

#include <algorithm>
#include <cmath>

#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"

namespace {

// Animations from here on place the slot's depth themselves (being moved, moves).
constexpr int kMovedAnim = kAnimHeld;
// A landing counts as beside the ring from |x| past the ropes and the side apron's inner
// strip to the side floor, and short of the front floor.
constexpr float kSideApronInnerStrip = 15, kShortOfFrontFloor = 5;
constexpr float kBesideRing = kRingRight + kSideApronInnerStrip, kBesideFront = kFrontFloorTop - kShortOfFrontFloor;

bool inRingRectangle(float x, float y) { return x >= kRingLeft && x <= kRingRight && y >= kRingBack && y <= kRingFront; }

// The floor a point outside the ring lies on, or Anywhere in the ringside gap. A side
// floor's edge is the floor's, as its limits have it: a man walking in over the floor
// stops on it, and a landing beside the ring stands him there. Taken for the gap, it had
// no route from the ring (crossing_route.cpp), and a computer man going out to a player's
// man who stood up there after a knock-down walked at him inside the ropes, short of the
// side ropes' crossing, for as long as he stood (Submission, 2,452 ticks without a blow).
ArenaArea floorAt(float x, float depth) {
    if (depth >= kFrontFloorTop) return ArenaArea::FloorFront;
    if (x <= -kSideFloorEdge) return ArenaArea::FloorLeft;
    if (x >= kSideFloorEdge) return ArenaArea::FloorRight;
    return ArenaArea::Anywhere;
}

// The area the slot has just stepped into, before any clamping; in the ringside gap it
// keeps the limits it came with.
void chooseArea(int cyc) {
    if (pInside[cyc] == 1) return SetAreaLimits(cyc, ArenaArea::Ring);
    const ArenaArea floor = floorAt(wX[cyc], pY[cyc]);
    if (floor != ArenaArea::Anywhere) SetAreaLimits(cyc, floor);
}

// A dive that comes down beside the ring lands on that side's floor, or against the
// cage wall on the ring's edge.
// README, Known limits: 'A dive that comes down beside the ring gives the man the whole of
// that side floor's limits, so the railing row holds him as it holds anyone on the
// floor.' He lands on the floor's inner end, in the ringside gap, where a slot keeps the
// limits he came with. Given only the floor's width, he kept the ring's back and no
// crossing led him anywhere from there; he walked up into the railing row at the floor's
// end, and through it into the crowd.
void landBesideTheRing(int cyc) {
    const bool left = wX[cyc] > -kSideFloorEdge && wX[cyc] < -kBesideRing;
    const bool right = wX[cyc] > kBesideRing && wX[cyc] < kSideFloorEdge;
    if ((!left && !right) || pY[cyc] >= kBesideFront) return;
    if (optCage == 1) {
        const AreaLimits& ring = kAreaLimits[static_cast<int>(ArenaArea::Ring)];
        wX[cyc] = left ? kRingLeft : kRingRight;
        lLeft[cyc] = ring.left;
        lRight[cyc] = ring.right;
        return;
    }
    wX[cyc] = left ? -kSideFloorEdge : kSideFloorEdge;
    SetAreaLimits(cyc, left ? ArenaArea::FloorLeft : ArenaArea::FloorRight);
}

void clampTo(float& v, int low, int high) {
    if (v < static_cast<float>(low)) v = static_cast<float>(low);
    if (v > static_cast<float>(high)) v = static_cast<float>(high);
}

void clampToArea(int cyc) {
    clampTo(wX[cyc], lLeft[cyc], lRight[cyc]);
    clampTo(pOldX[cyc], lLeft[cyc], lRight[cyc]);
    clampTo(pInitX[cyc], lLeft[cyc], lRight[cyc]);
    if (pAnim[cyc] >= kMovedAnim) return;
    clampTo(pY[cyc], lTop[cyc], lBot[cyc]);
    clampTo(pOldY[cyc], lTop[cyc], lBot[cyc]);
    clampTo(pInitY[cyc], lTop[cyc], lBot[cyc]);
}

using Box = BlockBox;

constexpr Box kBackstage{-863.0f, -463.0f, 100.0f, 200.0f};

// A slot stepping into the box has the step taken back along the axis it came in by.
// One that came at it diagonally, from outside both of its bands at once, has its x
// step taken back and slides along it in depth: otherwise it would stand inside the
// box and, overlapping it, walk on through.
void block(int cyc, const Box& box, bool blocks) {
    if (box.holds(pOldX[cyc], pOldY[cyc])) return;
    if (!blocks || !box.holds(wX[cyc], pY[cyc])) return;
    const bool alongX = box.holdsX(pOldX[cyc]), alongY = box.holdsY(pOldY[cyc]);
    if (alongX) pY[cyc] = pOldY[cyc];
    if (alongY || !alongX) wX[cyc] = pOldX[cyc];
}

// Two slots that already overlap (dropped in one place by a skipped entrance, or
// crossing the same ropes) may step apart but not further into each other, so they
// neither stay in one heap nor walk through each other.
void stepApart(int cyc, const Box& box, bool blocks) {
    if (!blocks || !box.holds(pOldX[cyc], pOldY[cyc])) return;
    const float cx = (box.left + box.right) / 2.0f, cy = (box.top + box.bottom) / 2.0f;
    if (std::fabs(wX[cyc] - cx) < std::fabs(pOldX[cyc] - cx)) wX[cyc] = pOldX[cyc];
    if (std::fabs(pY[cyc] - cy) < std::fabs(pOldY[cyc] - cy)) pY[cyc] = pOldY[cyc];
}

bool blocksOthers(int v, int cyc) { return v != cyc && pDown[v] == 0 && pAnim[v] < kMovedAnim; }

// README, Known limits: '... still nowhere a few seconds on, he walks a way round whatever
// holds him, and where none leads round, through the men and items in his way until he
// stands clear.' Two referees holding their boxes
// beside a man at the ropes, or tables and ladders dropped round him, held him on one
// spot for the rest of the match. He walks through all of them; the backstage wall and the
// limits of his area (a side floor's end at the railing row) hold him still. The slip ends
// once he has the man he goes for in reach, which comes before their boxes meet, so he
// comes up to him as anyone does.
bool slipping(int cyc) { return pGetFree[cyc] == kWaySlip; }
bool manBlocks(int v, int cyc) { return blocksOthers(v, cyc) && !slipping(cyc); }

// README, Known limits: 'A computer man closing in on a man who stands inside a prop's
// box or the backstage block walks in to him.' A man may come to stand inside such a box
// (left there by a crossing over the ropes onto a prop lying at the floor's inner end, or
// at the railing row's line where the backstage block reaches over it), and the blocking
// takes back every step into it: the computer man who went for him stood at its edge, a
// layer beyond the reach of a blow, and walked to and fro along it for as long as he
// stood there (a railing lying where the right crossing lands in a Street Fight: 20,000
// ticks). The box that holds the man he goes for lets him in, as it lets that man out.
// manClosedInOn names that man, 0 for none: asked once for a slot's whole round of boxes,
// for the box is the only part that changes from one to the next.
int manClosedInOn(int cyc) {
    if (pControl[cyc] != kComputerControl || (pWalkAtt[cyc] != kWalkCloseIn && pWalkAtt[cyc] != kWalkStrikingRange))
        return 0;
    const int f = pFoc[cyc];
    return f > 0 && f < kSlotEntries && f != cyc ? f : 0;
}
bool holdsHisMan(const Box& box, int hisMan) { return hisMan != 0 && box.holds(wX[hisMan], pY[hisMan]); }

Box itemBox(int v) {
    const int k = iType[v] >= 0 && iType[v] < kItemKinds ? iType[v] : 0;
    return {iX[v] - static_cast<float>(iWidth[k]), iX[v] + static_cast<float>(iWidth[k]),
            iY[v] - static_cast<float>(iTop[k]), iY[v] + static_cast<float>(iBottom[k])};
}
bool itemBlocks(int v) { return iState[v] == kIntact && iCarrier[v] == 0; }
// Item v's box, in the way of slot cyc, who closes in on hisMan (manClosedInOn).
bool itemBlocks(int v, const Box& box, int cyc, int hisMan) {
    return itemBlocks(v) && !slipping(cyc) && !holdsHisMan(box, hisMan);
}

void blockAgainstEverything(int cyc) {
    for (int v = 1; v <= no_plays; ++v) {
        const Box box = SlotBox(v);
        const bool blocks = manBlocks(v, cyc);
        stepApart(cyc, box, blocks);
        block(cyc, box, blocks);
    }
    const int hisMan = manClosedInOn(cyc);
    for (int v = 1; v <= no_items; ++v) {
        const Box box = itemBox(v);
        block(cyc, box, itemBlocks(v, box, cyc, hisMan));
    }
    block(cyc, kBackstage, !holdsHisMan(kBackstage, hisMan));
}

}  // namespace

int BlockingBoxes(int cyc, BlockBox* out, int room) {
    int n = 0;
    const auto add = [&](const Box& box) {
        if (n < room) out[n++] = box;
    };
    for (int v = 1; v <= no_plays; ++v)
        if (manBlocks(v, cyc)) add(SlotBox(v));
    const int hisMan = manClosedInOn(cyc);
    for (int v = 1; v <= no_items; ++v) {
        const Box box = itemBox(v);
        if (itemBlocks(v, box, cyc, hisMan)) add(box);
    }
    // The wall stays in the way of a route: a man who must go round to reach a man in it
    // has no way round it, and slips free instead.
    add(kBackstage);
    return n;
}

int BlockerAt(int cyc, float x, float depth) {
    for (int v = 1; v <= no_plays; ++v)
        if (blocksOthers(v, cyc) && SlotBox(v).holds(x, depth)) return v;
    return 0;
}

int OverlappedBlocker(int cyc) { return BlockerAt(cyc, wX[cyc], pY[cyc]); }

BlockBox SlotBox(int v) {
    return {wX[v] - kBlockHalfWidth, wX[v] + kBlockHalfWidth, pY[v] - kBlockHalfDepth, pY[v] + kBlockHalfDepth};
}

bool ItemBoxAt(float x, float depth, BlockBox& box) {
    for (int v = 1; v <= no_items; ++v) {
        const Box b = itemBox(v);
        if (!itemBlocks(v) || !b.holds(x, depth)) continue;
        box = b;
        return true;
    }
    return false;
}

Place StepTo(int cyc, float x, float depth) {
    const float keptX = wX[cyc], keptY = pY[cyc], keptOldX = pOldX[cyc], keptOldY = pOldY[cyc];
    const float keptInitX = pInitX[cyc], keptInitY = pInitY[cyc];
    pOldX[cyc] = wX[cyc];
    pOldY[cyc] = pY[cyc];
    wX[cyc] = x;
    pY[cyc] = depth;
    for (int check = 0; check < kRingZoneChecksPerTick; ++check) {
        clampToArea(cyc);
        blockAgainstEverything(cyc);
    }
    const Place reached{wX[cyc], pY[cyc]};
    wX[cyc] = keptX;
    pY[cyc] = keptY;
    pOldX[cyc] = keptOldX;
    pOldY[cyc] = keptOldY;
    pInitX[cyc] = keptInitX;
    pInitY[cyc] = keptInitY;
    return reached;
}

bool StepStands(int cyc, float x, float depth) {
    const Place reached = StepTo(cyc, x, depth);
    return reached.x == x && reached.depth == depth;
}

float DistanceToRectangle(float left, float right, float top, float bottom, float x, float depth) {
    const float dx = std::max({left - x, 0.0f, x - right});
    const float dy = std::max({top - depth, 0.0f, depth - bottom});
    return std::hypot(dx, dy);
}

ArenaArea AreaAt(float x, float depth) {
    return inRingRectangle(x, depth) ? ArenaArea::Ring : floorAt(x, depth);
}

void CheckLocation(int cyc) {
    if (inRingRectangle(wX[cyc], pY[cyc])) pInside[cyc] = 1;
    chooseArea(cyc);
    if (pInside[cyc] == 0 && (pAnim[cyc] == kAnimFlyingLanding || pAnim[cyc] == kAnimSplashLanding))
        landBesideTheRing(cyc);
    clampToArea(cyc);
    if (pAnim[cyc] < kMovedAnim && pAnim[cyc] != kAnimEntrance) blockAgainstEverything(cyc);
    pX[cyc] = cam + wX[cyc];
    if (pAnim[cyc] < kMovedAnim) pZ[cyc] = static_cast<int>(std::trunc(pY[cyc]));
    const bool pushing = cLeft[cyc] == 1 || cRight[cyc] == 1 || cUp[cyc] == 1 || cDown[cyc] == 1;
    if (pushing && wX[cyc] == pOldX[cyc] && pY[cyc] == pOldY[cyc] && pAnim[cyc] == kAnimWalking)
        pNowhere[cyc] += kStuckGainPerCheck;
}

// Ring zones and blocking: which area a slot stands in, the limits it is held to, the
// standing slots, items and backstage block it cannot walk into, its screen x and layer.
#pragma once

#include "state/items.h"
#include "state/slot_control.h"
#include "state/slot_count.h"

// The part of the arena a point lies in: the ring's rectangle, a floor, or Anywhere in the
// ringside gap between them.
ArenaArea AreaAt(float x, float depth);
// How far the point (x, depth) lies from a rectangle with these edges (0 on or within it).
float DistanceToRectangle(float left, float right, float top, float bottom, float x, float depth);

// A standing slot blocks the others from an open box this far round where he stands.
constexpr float kBlockHalfWidth = 25.0f, kBlockHalfDepth = 6.0f;

// The standing slot, other than cyc, whose box holds the point (x, depth), or 0.
int BlockerAt(int cyc, float x, float depth);
// The standing slot whose box slot cyc stands inside, or 0. Inside it he may step away
// from its middle on either axis but not towards it.
int OverlappedBlocker(int cyc);

// A blocking box: a standing slot's, or an item's lying where nobody carries it. It is
// open: a point on its edge is outside.
struct BlockBox {
    float left, right, top, bottom;
    bool holdsX(float x) const { return x > left && x < right; }
    bool holdsY(float y) const { return y > top && y < bottom; }
    bool holds(float x, float y) const { return holdsX(x) && holdsY(y); }
};
// The box slot v blocks the others from while he stands.
BlockBox SlotBox(int v);
// Whether such an item's box holds the point (x, depth); if so, box is set to it.
bool ItemBoxAt(float x, float depth, BlockBox& box);

// Every box that blocks slot cyc's steps now, as the ring zones meet them: standing men's,
// lying items' and the backstage block's, but for those that let a slot slipping free
// through (GetFreeWay) and the items' that let a computer man in to the man he closes in
// on. Fills at most `room` and returns how many.
int BlockingBoxes(int cyc, BlockBox* out, int room);
// The most BlockingBoxes can find: every other slot, every item and the backstage block.
constexpr int kMostBlockingBoxes = kSlotEntries + kItemEntries + 1;

// The match loop checks where a slot stands twice a tick, once his action has started
// and once his animation has run; each check in which a walking slot got nowhere adds
// this to his stuck counter.
constexpr int kRingZoneChecksPerTick = 2;
constexpr int kStuckGainPerCheck = 2;

// Where slot cyc, standing where he stands, would get to with one step to (x, depth): the
// limits of his area and the blocking may take the step back, whole or on one axis, in
// each of a tick's checks (a slide along one box may end in another, which the second
// check takes back). Asking changes nothing.
struct Place {
    float x, depth;
};
Place StepTo(int cyc, float x, float depth);
// Whether they would let it stand as it is.
bool StepStands(int cyc, float x, float depth);

// Keeps slot cyc on ground it may stand on; also sets pInside when it has come into
// the ring (never clears it), pX, pZ and the stuck counter pNowhere.
void CheckLocation(int cyc);

/*
 * Nudges and changes props lying on the floor, writing only the given slot's entries in the item
 * or weapon arrays and drawing random offsets through Rnd.
 */
#include "combat/item_knocks.h"

#include "platform/audio.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/sound_catalogue.h"
#include "state/weapons.h"

namespace {

constexpr float kKnockX = 15.0f, kKnockDepth = 5.0f;
// Where a TNT lands once it has gone off: out on a side floor, clear of the ring.
constexpr float kSideFloorFar = 800.0f;
constexpr float kSideFloorTop = 200.0f, kSideFloorBottom = 540.0f;

}  // namespace

void KnockItem(int i) {
    iX[i] += Rnd(-kKnockX, kKnockX);
    iY[i] += Rnd(-kKnockDepth, kKnockDepth);
    iDir[i] = 0;
}

void KnockWeapon(int w) {
    weapX[w] += Rnd(-kKnockX, kKnockX);
    weapY[w] += Rnd(-kKnockDepth, kKnockDepth);
    weapDir[w] = 0;
}

void BreakItem(int i) {
    if (iState[i] == kIntact) iState[i] = kBroken;
}

void CarryOffToASideFloor(int w) {
    // A weapon at x 0 or less goes to the left floor, between -800 and -kSideFloorEdge; any other
    // goes to the right.
    weapX[w] = weapX[w] <= 0.0f ? Rnd(-kSideFloorFar, -kSideFloorEdge) : Rnd(kSideFloorEdge, kSideFloorFar);
    weapY[w] = Rnd(kSideFloorTop, kSideFloorBottom);
}

void SetItemAlight(int i) {
    // Returning early keeps the fire sound already on chFire from being started again and
    // overwritten.
    if (iState[i] == kBurning) return;
    iState[i] = kBurning;
    plat::playSound(sBurn);
    chFire[i] = plat::playSound(sFire);
}

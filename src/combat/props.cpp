/*
 * Keeps props in step with the match each tick and answers whether a slot can reach one.
 * UpdateItems sets each item's layer from its depth, marks broken items' frames, flickers burning
 * items and now and then burns them out, then moves carried items into their carrier's arms.
 * UpdateWeapons only moves carried weapons onto their carrier. Pick-up boxes come from each kind's
 * size tables, and ReachesWeapon and ReachesItem test a slot's feet against them.
 */
#include "combat/props.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/random.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kFlickerOdds = 10, kBurnOutOdds = 1000, kWobbleOdds = 20;
constexpr float kWobble = 2.0f;
// The pick-up box reaches this far in front of the prop, whatever its kind.
constexpr float kPickUpFront = 10.0f;
constexpr float kPickUpBehind = 5.0f;

// A carrier of 0 means nobody; a number outside the slot tables is also treated as nobody, so the
// prop stays where it lies.
bool carriedBy(int carrier) { return carrier > 0 && carrier < kSlotEntries; }

// For x = 100, halfWidth 20, top 30, y = 200 the box spans x 80 to 120 and depth 165 to 210.
PickUpBox pickUpBox(float x, float y, int halfWidth, int top) {
    return {x - static_cast<float>(halfWidth), x + static_cast<float>(halfWidth),
            y - (static_cast<float>(top) + kPickUpBehind), y + kPickUpFront};
}

bool feetInBox(int cyc, const PickUpBox& box) {
    if (cyc < 0 || cyc >= kSlotEntries) return false;
    return box.left < wX[cyc] && wX[cyc] < box.right && box.top < pY[cyc] && pY[cyc] < box.bottom;
}

void carry(int k, int c) {
    iDir[k] = pDir[c];
    iX[k] = wX[c] + iXOff[k];
    // A broken item sits lower in the arms than a whole one.
    const int lift = iState[k] == kBroken || iState[k] == kBurning ? Lookup(iCarryOff2, iType[k])
                                                                    : Lookup(iCarryOff1, iType[k]);
    iY[k] = pY[c] - static_cast<float>(lift) + iYOff[k];
    iZ[k] = pZ[c] + 2;
    // The wobble offsets are re-rolled about one tick in 20 and held in between, so the item
    // shifts now and then instead of shaking every tick.
    if (OneIn(kWobbleOdds)) {
        iXOff[k] = Rnd(-kWobble, kWobble);
        iYOff[k] = Rnd(-kWobble, kWobble);
    }
}

}  // namespace

void UpdateItems() {
    const int count = std::min(no_items, kMaxItems);
    for (int k = 1; k <= count; ++k) {
        // The layer is taken from depth first; carry, run later in the same pass, overwrites it
        // for carried items.
        iZ[k] = static_cast<int>(iY[k]);
        if (iState[k] == kBroken) iFrame[k] = kBroken;
        if (iState[k] == kBurning) {
            if (OneIn(kFlickerOdds)) iFrame[k] = TruncRnd(2.0f, 3.0f);
            // Once out, the item stays broken and shows so from the next tick.
            if (OneIn(kBurnOutOdds)) {
                plat::stopChannel(chFire[k]);
                chFire[k] = 0;
                iState[k] = kBroken;
            }
        }
        if (carriedBy(iCarrier[k])) carry(k, iCarrier[k]);
    }
}

void UpdateWeapons() {
    const int count = std::min(no_weaps, kMaxWeapons);
    for (int k = 1; k <= count; ++k) {
        const int c = weapCarrier[k];
        // A weapon lying free keeps its place and layer untouched here.
        if (!carriedBy(c)) continue;
        weapDir[k] = pDir[c];
        weapX[k] = wX[c];
        weapY[k] = pY[c];
    }
}

PickUpBox WeaponPickUpBox(int w) {
    const int kind = weapType[w];
    return pickUpBox(weapX[w], weapY[w], Lookup(weapWidth, kind), Lookup(weapTop, kind));
}

PickUpBox ItemPickUpBox(int k) {
    const int kind = iType[k];
    return pickUpBox(iX[k], iY[k], Lookup(iRange, kind), Lookup(iTop, kind));
}

// The slot number is checked before WeaponPickUpBox, which reads weapType[w] directly.
bool ReachesWeapon(int cyc, int w) { return w >= 1 && w <= kMaxWeapons && feetInBox(cyc, WeaponPickUpBox(w)); }

bool ReachesItem(int cyc, int k) { return k >= 1 && k <= kMaxItems && feetInBox(cyc, ItemPickUpBox(k)); }

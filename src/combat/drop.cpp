#include "combat/drop.h"

#include "platform/audio.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {


void ownStance(int cyc) {
    pStandFrame[cyc] = Lookup(Stance, pStandStyle[cyc]);
    pRunFrame[cyc] = Lookup(Stance, pRunStyle[cyc]);
}

}  // namespace

void Drop(int cyc) {
    const int item = pCarrying[cyc];
    if (item > 0 && item < kItemEntries) {
        plat::playSound(sShuffle);
        // The top of the item's blocking box lands one pixel in front of the feet.
        iY[item] = pY[cyc] + static_cast<float>(Lookup(iTop, iType[item])) + 1.0f;
        iCarrier[item] = 0;
        pCarrying[cyc] = 0;
        ownStance(cyc);
        pSpeed[cyc] = pDefSpeed[cyc];
    }
    const int weapon = pHolding[cyc];
    if (weapon > 0 && weapon < kWeaponEntries) {
        plat::playSound(sShuffle);
        // The kind table may end before the tacks: a kind past it plays only the shuffle.
        if (weapType[weapon] == kWeaponThumbtacks && InTable(weapSound, kWeaponThumbtacks)) plat::playSound(weapSound[kWeaponThumbtacks]);
        weapY[weapon] = pY[cyc] + 5.0f;
        weapCarrier[weapon] = 0;
        pHolding[cyc] = 0;
        ownStance(cyc);
    }
}

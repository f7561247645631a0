/*
 * Fills the per-kind item tables from one fixed row per kind, resets every item entry, each slot's
 * carrying state and the location and selection menu texts. FillItemTables has to run before
 * LoadItemImage, which builds a kind's picture path from the iGfx entry it sets.
 */
#include "state/items.h"

#include <iterator>

#include "state/data_folder.h"
#include "state/lookup.h"
#include "state/sound_catalogue.h"

int items_available = 9;
int no_items = 4;
int no_itemOpts = 10;
int optItems = 0;
int optItemLoc = 1;

std::string iGfx[kItemKinds];
plat::Sound iSound[kItemKinds];
int iRange[kItemKinds], iDamage[kItemKinds], iCarry[kItemKinds], iCarryOff1[kItemKinds],
    iCarryOff2[kItemKinds], iWidth[kItemKinds], iTop[kItemKinds], iBottom[kItemKinds];

plat::Image i[kItemEntries];
int iType[kItemEntries], iFrame[kItemEntries], iState[kItemEntries], iZ[kItemEntries], iDir[kItemEntries],
    iCarrier[kItemEntries];
float iX[kItemEntries], iY[kItemEntries], iXOff[kItemEntries], iYOff[kItemEntries];
plat::Channel chFire[kItemEntries];
int pCarrying[kSlotEntries];

std::string textItemLoc[6];
std::string textItemSet[21];

namespace {

// One kind's art file, sound and numbers; the sound is held by pointer and read when
// FillItemTables runs.
struct KindRow {
    const char* gfx;
    const plat::Sound* sound;
    int range, damage, carry, carryOff1, carryOff2, width, top, bottom;
};

// By kind. Carry frame 70 holds the item overhead, 20 in front.
const KindRow kKinds[kItemKinds] = {
    {"items/announce.png", &sWood, 55, 3, 70, 0, 25, 75, 15, 5},
    {"items/table.png", &sWood, 55, 3, 70, 8, 30, 75, 15, 5},
    {"items/glass.png", &sGlass, 40, 10, 70, 25, 38, 45, 10, 5},
    {"items/trash.png", &sTrash, 40, 2, 20, 0, 25, 35, 10, 7},
    {"items/steps.png", &sTrash, 45, 3, 70, 2, 2, 45, 10, 7},
    {"items/wire.png", &sTrash, 50, 7, 70, 35, 45, 40, 10, 5},
    {"items/railing.png", &sChair, 45, 4, 70, 18, 42, 53, 8, kRailingBottom},
    {"items/ladder.png", &sChair, 45, 5, 70, 25, 40, 55, 20, 5},
    {"items/barrel.png", &sWood, 40, 4, 20, 0, 30, 40, 10, 5},
    {"items/cart.png", &sBike, 60, 5, 70, 0, 45, 40, 10, 10},
};

// Fills textItemLoc[0..4]; entry 5 stays empty.
const char* const kLocationTexts[] = {"Random", "Back of the arena", "At the entrance", "Front of the ring",
                                      "Inside the ring!"};

// Fills textItemSet[0..11]; entries 12..20 stay empty.
const char* const kSelectionTexts[] = {"Random",         "All Wooden Tables", "All Glass Tables",
                                       "All Trashcans",  "All Steel Steps",   "All Barbed Wire",
                                       "All Railings",   "All Ladders",       "All Barrels",
                                       "All Shopping Carts", "Standard",         "Tables & Ladders"};

}  // namespace

// The path comes from iGfx, so before FillItemTables it is only the data folder.
plat::Image LoadItemImage(int kind) {
    return plat::loadStrip(appData + Lookup(iGfx, kind), kItemStrip.cellWidth, kItemStrip.cellHeight, 0,
                           kItemStrip.cells);
}

// Copies each kind's row, taking its sound from the catalogue handle as it stands when this runs.
void FillItemTables() {
    for (int k = 0; k < kItemKinds; ++k) {
        const KindRow& r = kKinds[k];
        iGfx[k] = r.gfx;
        iSound[k] = *r.sound;
        iRange[k] = r.range;
        iDamage[k] = r.damage;
        iCarry[k] = r.carry;
        iCarryOff1[k] = r.carryOff1;
        iCarryOff2[k] = r.carryOff2;
        iWidth[k] = r.width;
        iTop[k] = r.top;
        iBottom[k] = r.bottom;
    }
    // Every item entry goes back to no picture, no kind, no carrier, position 0.
    for (int k = 0; k < kItemEntries; ++k) {
        i[k] = iType[k] = iFrame[k] = iState[k] = iZ[k] = iDir[k] = iCarrier[k] = chFire[k] = 0;
        iX[k] = iY[k] = iXOff[k] = iYOff[k] = 0.0f;
    }
    // No slot carries an item.
    for (int& c : pCarrying) c = 0;
    // Clearing first leaves the entries past the fixed texts empty, even when this runs again.
    for (std::string& t : textItemLoc) t.clear();
    for (std::string& t : textItemSet) t.clear();
    for (std::size_t n = 0; n < std::size(kLocationTexts); ++n) textItemLoc[n] = kLocationTexts[n];
    for (std::size_t n = 0; n < std::size(kSelectionTexts); ++n) textItemSet[n] = kSelectionTexts[n];
}

/*
 * Builds the weapon kind table, clears the per-match weapon slots and the weapon texts, and loads
 * a kind's floor picture on demand. FillWeaponTables zeroes every kind entry, then copies each row
 * of a fixed list into the parallel kind-indexed arrays at that row's kind, so a kind without a
 * row keeps zeros and an empty picture name. LoadWeaponImage reads those picture names. Each
 * kind's sound is read from the sound catalogue while the table is filled, so that catalogue has
 * to be ready first.
 */
#include "state/weapons.h"

#include <iterator>

#include "state/data_folder.h"
#include "state/lookup.h"
#include "state/sound_catalogue.h"

int weaps_available = 7;
int no_weaps = 4;
int no_weapOpts = 12;
int optWeaps = 0;

std::string weapName[13];
std::string weapGfx[kWeaponKinds];
plat::Sound weapSound[kWeaponKinds];
int weapRange[kWeaponKinds], weapDamage[kWeaponKinds], weapFrame[kWeaponKinds], weapWidth[kWeaponKinds],
    weapTop[kWeaponKinds], weapBottom[kWeaponKinds], weapCrushable[kWeaponKinds], weapClimbable[kWeaponKinds];

plat::Image weap[kWeaponEntries];
int weapType[kWeaponEntries], weapDir[kWeaponEntries], weapCarrier[kWeaponEntries];
float weapX[kWeaponEntries], weapY[kWeaponEntries];
int pHolding[kSlotEntries];

std::string textWeapSet[21];

namespace {

// One row of the kind table: the kind index it fills and its value for each kind-indexed array, in
// the order FillWeaponTables assigns them.
struct KindRow {
    int kind;
    const char* gfx;
    const plat::Sound* sound;
    int range, damage, frame, width, top, bottom, crushable, climbable;
};

// The belts 5 and 6 handle like the World belt and pose in their own belt groups; TNT
// swings like a light club and only its landing makes it explode; the pan strikes and
// rings like the chair but lies flatter on the floor.
const KindRow kKinds[] = {
    {1, "items/chair.png", &sChair, 58, 4, 500, 40, 20, 5, 1, 1},
    {2, "items/sign.png", &sHit[4], 58, 5, 980, 40, 5, 10, 0, 1},
    {3, "items/mic.png", &sMic, 45, 2, 530, 25, 10, 10, 1, 1},
    {4, "items/belt01.png", &sHit[4], 43, 4, 550, 40, 5, 10, 1, 1},
    {5, "items/belt02.png", &sHit[4], 43, 4, 590, 40, 5, 10, 1, 1},
    {6, "items/belt03.png", &sHit[4], 43, 4, 630, 40, 5, 10, 1, 1},
    {7, "items/tnt.png", &sHit[1], 45, 3, 670, 30, 10, 10, 0, 1},
    {8, "items/tacks.png", &sTacks, 50, 6, 680, 50, 15, 10, 0, 0},
    {9, "items/pan.png", &sChair, 58, 4, 690, 35, 10, 10, 1, 1},
    {10, "items/2x4.png", &sHit[1], 58, 3, 960, 55, 5, 10, 1, 1},
    {11, "items/bat.png", &sStab, 58, 5, 970, 40, 5, 10, 0, 1},
};

const char* const kNames[] = {"None",  "Chair",      "Street Sign", "Microphone",  "Fake World Belt",
                              "Fake Hardcore Belt", "Fake Tag Belt", "TNT", "Thumbtacks", "Cooking Pan",
                              "Plank", "Nail Bat"};

const char* const kSelectionTexts[] = {
    "Random",      "All Chairs",       "All Street Signs", "All Microphones", "All World Belts",
    "All Hardcore Belts", "All Tag Belts", "All TNT",      "All Thumbtacks",  "All Cooking Pans",
    "All Planks",  "All Nail Bats",    "Standard"};

}  // namespace

// An empty picture name, as kind 0 or any kind without a row has, gives image 0 without reading a
// file; otherwise the strip is cut into kWeaponStrip's cells from the file under appData.
plat::Image LoadWeaponImage(int kind) {
    const std::string& file = Lookup(weapGfx, kind);
    if (file.empty()) return 0;
    return plat::loadStrip(appData + file, kWeaponStrip.cellWidth, kWeaponStrip.cellHeight, 0,
                           kWeaponStrip.cells);
}

void FillWeaponTables() {
    for (int k = 0; k < kWeaponKinds; ++k) {
        weapGfx[k].clear();
        // Cleared first so that a second call leaves no stale values in kinds the list does not
        // fill.
        weapSound[k] = weapRange[k] = weapDamage[k] = weapFrame[k] = weapWidth[k] = 0;
        weapTop[k] = weapBottom[k] = weapCrushable[k] = weapClimbable[k] = 0;
    }
    for (const KindRow& r : kKinds) {
        weapGfx[r.kind] = r.gfx;
        weapSound[r.kind] = *r.sound;
        weapRange[r.kind] = r.range;
        weapDamage[r.kind] = r.damage;
        weapFrame[r.kind] = r.frame;
        weapWidth[r.kind] = r.width;
        weapTop[r.kind] = r.top;
        weapBottom[r.kind] = r.bottom;
        weapCrushable[r.kind] = r.crushable;
        weapClimbable[r.kind] = r.climbable;
    }
    for (int k = 0; k < kWeaponEntries; ++k) {
        // A slot's picture goes back to 0, the value LoadWeaponImage gives for no picture.
        weap[k] = weapType[k] = weapDir[k] = weapCarrier[k] = 0;
        weapX[k] = weapY[k] = 0.0f;
    }
    for (int& h : pHolding) h = 0;
    for (std::string& t : textWeapSet) t.clear();
    for (std::string& t : weapName) t.clear();
    // Both lists go in from entry 0: textWeapSet takes 13 of its 21 entries, one per selection
    // value 0..12, and weapName 12 of its 13, one per kind 0..11; the rest stay cleared.
    for (std::size_t n = 0; n < std::size(kSelectionTexts); ++n) textWeapSet[n] = kSelectionTexts[n];
    for (std::size_t n = 0; n < std::size(kNames); ++n) weapName[n] = kNames[n];
}

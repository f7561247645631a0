/*
 * Checks the content tables the Fill functions build: item and weapon rows, option and team texts,
 * the promo table and the selection grid's box positions. Sound handles get distinct numbers first
 * so a row's sound column can be compared. Rows are gathered into structs with defaulted equality
 * and a printer, so a failure shows both rows whole. The weapon test fills the style tables before
 * the weapon tables.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "state/items.h"
#include "state/lookup.h"
#include "state/promos.h"
#include "state/selection_grid.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/texts.h"
#include "state/weapons.h"

namespace {

// Stand-in sound handles, told apart by number, so the tables' sound columns can be read.
void numberSounds() {
    // Handles run from 100 in list order and the hit sounds are 201 to 204, so every sound checked
    // has a value no other has.
    plat::Sound next = 100;
    for (plat::Sound* s : {&sFall, &sChair, &sWood, &sFire, &sBurn, &sGlass, &sTrash, &sStab, &sBleed, &sMic,
                           &sBike, &sExplode, &sShuffle, &sBell, &sTacks, &sDQ, &sImpact})
        *s = next++;
    // sHit is filled from index 1; index 0 is left as it was.
    for (int n = 1; n <= 4; ++n) sHit[n] = 200 + n;
}

// An item kind's row of the tables, as a snapshot: a difference prints both rows whole.
struct ItemRow {
    int kind;
    std::string gfx;
    plat::Sound sound;
    int range, damage, carry, off1, off2, width, top, bottom;
    // Defaulted equality compares every field, so one EXPECT_EQ checks the whole row.
    bool operator==(const ItemRow&) const = default;
};

// gtest uses this to print both rows when an item row differs.
std::ostream& operator<<(std::ostream& out, const ItemRow& r) {
    return out << "kind " << r.kind << " " << r.gfx << ", sound " << r.sound << ", range " << r.range << ", damage "
               << r.damage << ", carry " << r.carry << " offsets " << r.off1 << "," << r.off2 << ", width " << r.width
               << ", top " << r.top << ", bottom " << r.bottom;
}

ItemRow itemRow(int k) {
    // Gathers index k of each parallel item array into one row.
    return {k, iGfx[k], iSound[k], iRange[k], iDamage[k], iCarry[k], iCarryOff1[k], iCarryOff2[k], iWidth[k], iTop[k], iBottom[k]};
}

// A weapon kind's row likewise.
struct WeaponRow {
    int kind;
    std::string gfx;
    plat::Sound sound;
    int range, damage, frame, width, top, bottom, crushable, climbable;
    bool operator==(const WeaponRow&) const = default;
};

// gtest uses this to print both weapon rows, naming the two flags only when set.
std::ostream& operator<<(std::ostream& out, const WeaponRow& r) {
    return out << "kind " << r.kind << " " << r.gfx << ", sound " << r.sound << ", range " << r.range << ", damage "
               << r.damage << ", frame " << r.frame << ", width " << r.width << ", top " << r.top << ", bottom "
               << r.bottom << (r.crushable ? ", crushable" : "") << (r.climbable ? ", climbable" : "");
}

WeaponRow weaponRow(int k) {
    return {k,         weapGfx[k], weapSound[k],         weapRange[k],          weapDamage[k], weapFrame[k],
            weapWidth[k], weapTop[k], weapBottom[k], weapCrushable[k], weapClimbable[k]};
}

}  // namespace

TEST(ContentTables, ItemKinds) {
    numberSounds();
    FillItemTables();
    using Row = ItemRow;
    // Fields in order: kind, picture, sound, range, damage, carry, two carry offsets, width, top,
    // bottom.
    const Row rows[] = {
        {0, "items/announce.png", sWood, 55, 3, 70, 0, 25, 75, 15, 5},
        {2, "items/glass.png", sGlass, 40, 10, 70, 25, 38, 45, 10, 5},
        {3, "items/trash.png", sTrash, 40, 2, 20, 0, 25, 35, 10, 7},
        {4, "items/steps.png", sTrash, 45, 3, 70, 2, 2, 45, 10, 7},
        {7, "items/ladder.png", sChair, 45, 5, 70, 25, 40, 55, 20, 5},
        {8, "items/barrel.png", sWood, 40, 4, 20, 0, 30, 40, 10, 5},
        {9, "items/cart.png", sBike, 60, 5, 70, 0, 45, 40, 10, 10},
    };
    for (const Row& r : rows) EXPECT_EQ(itemRow(r.kind), r);
    EXPECT_EQ(textItemLoc[4], "Inside the ring!");
    // Entries past the last filled location read empty.
    EXPECT_EQ(textItemLoc[5], "");
    EXPECT_EQ(textItemSet[9], "All Shopping Carts");
    EXPECT_EQ(textItemSet[10], "Standard");
    EXPECT_EQ(textItemSet[kTablesAndLadders], "Tables & Ladders");
    // One past kLastItemSelection reads empty, so the set names end there.
    EXPECT_EQ(textItemSet[kLastItemSelection + 1], "");
}

TEST(ContentTables, WeaponKinds) {
    numberSounds();
    FillStyleTables();
    FillWeaponTables();
    using Row = WeaponRow;
    const Row rows[] = {
        {1, "items/chair.png", sChair, 58, 4, 500, 40, 20, 5, 1, 1},
        {2, "items/sign.png", sHit[4], 58, 5, 980, 40, 5, 10, 0, 1},
        {3, "items/mic.png", sMic, 45, 2, 530, 25, 10, 10, 1, 1},
        {4, "items/belt01.png", sHit[4], 43, 4, 550, 40, 5, 10, 1, 1},
        {8, "items/tacks.png", sTacks, 50, 6, 680, 50, 15, 10, 0, 0},
        {10, "items/2x4.png", sHit[1], 58, 3, 960, 55, 5, 10, 1, 1},
        {11, "items/bat.png", sStab, 58, 5, 970, 40, 5, 10, 0, 1},
    };
    for (const Row& r : rows) EXPECT_EQ(weaponRow(r.kind), r);
    // The kinds of our own: each has a picture of its own and a sound, belts carry like the
    // World belt and stand in their own belt groups, TNT and the pan pose in the two
    // spare weapon groups.
    for (int kind : {5, 6, 7, 9}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_FALSE(weapGfx[kind].empty());
        EXPECT_NE(weapSound[kind], 0);
        EXPECT_GT(weapRange[kind], 0);
        EXPECT_GT(weapDamage[kind], 0);
        // The loop starts at 1 because kind 0 has an empty picture.
        for (int other = 1; other < kWeaponKinds; ++other)
            if (other != kind) {
                EXPECT_NE(weapGfx[kind], weapGfx[other]);
            }
    }
    for (int belt : {5, 6}) {
        // Belts 5 and 6 take frame BeltStance[1] plus their own BeltOff, and the range and sound
        // of kind 4.
        EXPECT_EQ(weapFrame[belt], BeltStance[1] + BeltOff[belt]);
        EXPECT_EQ(weapRange[belt], weapRange[4]);
        EXPECT_EQ(weapSound[belt], weapSound[4]);
    }
    EXPECT_EQ(weapFrame[7], 670);
    EXPECT_EQ(weapFrame[9], 690);
    EXPECT_EQ(weapSound[9], weapSound[1]);

    EXPECT_EQ(weapGfx[0], "");
    EXPECT_EQ(weapName[0], "None");
    EXPECT_EQ(weapName[11], "Nail Bat");
    EXPECT_EQ(weapName[12], "");
    EXPECT_EQ(textWeapSet[6], "All Tag Belts");
    EXPECT_EQ(textWeapSet[12], "Standard");
    EXPECT_EQ(textWeapSet[13], "");
    // A kind from a roster file outside the table reads the empty kind 0.
    EXPECT_EQ(Lookup(weapFrame, 12), 0);
    // Index 12 is one past the last named weapon, and -1 lies below the table; both read kind 0's
    // frame.
    EXPECT_EQ(Lookup(weapFrame, -1), 0);
}

TEST(ContentTables, TextsAndPromos) {
    FillOptionTexts();
    FillTeamTexts();
    FillPromoTable();
    struct Text {
        // A reference to the filled string, so each entry is compared in place.
        const std::string& value;
        const char* expected;
    };
    const Text texts[] = {
        {textOnOff[0], "Off"},          {textOnOff[1], "On"},            {textOnOff[2], ""},
        {textMatchChecks[1], "Count"},  {textMatchChecks[2], ""},
        {textChamps[4], "Crown New Tag Champs"},
        {textChamps[5], ""},            {textDifficulty[4], "Very Hard"}, {textMatchType[0], "Confrontation"},
        {textMatchType[5], "Last Fall Wins"}, {textTeams[2], "Tag Teams"},
        {textMatchRules[2], "Strict (Falls count in ring, weapons are illegal)"},
    };
    for (const Text& t : texts) EXPECT_EQ(t.value, t.expected);

    struct Promo {
        int row;
        const char* title;
        int length, actor1, actor2;
    };
    // An actor of -1 or 0 is stored as given; rows 46 and 100 lie past the last promo and read an
    // empty title and zeros.
    const Promo promos[] = {
        {0, "None", 0, 0, 0},
        {5, "Let The Tournament Begin!", 2200, -1, 0},
        {10, "Tag Team Ambitions", 1450, 1, -1},
        {25, "Who Wants To Be a Millionaire?", 650, 5, 0},
        {37, "A Shared Fate", 1400, 0, -1},
        {45, "Federation ON-THE-LINE!!!", 2800, 1, 2},
        {46, "", 0, 0, 0},
        {100, "", 0, 0, 0},
    };
    for (const Promo& p : promos) {
        EXPECT_EQ(promoTitle[p.row], p.title) << p.row;
        EXPECT_EQ(promoLength[p.row], p.length) << p.row;
        EXPECT_EQ(promoActor1[p.row], p.actor1) << p.row;
        EXPECT_EQ(promoActor2[p.row], p.actor2) << p.row;
    }
    // Every filled row from 1 to no_promos has at most one actor of -1 and a length from 650 to
    // 3600.
    for (int r = 1; r <= no_promos; ++r) {
        EXPECT_FALSE(promoActor1[r] == -1 && promoActor2[r] == -1) << "row " << r << " appends two speakers";
        EXPECT_GE(promoLength[r], 650);
        EXPECT_LE(promoLength[r], 3600);
    }
}

TEST(ContentTables, SelectionGridBoxes) {
    // Grid state is set first so the checks below show FillSelectionGrid clears slotChar,
    // charSelected and no_slots.
    charSelected[12] = 2;
    slotChar[5] = 5;
    no_slots = 40;
    FillSelectionGrid();
    struct Box {
        int slot, x, y;
    };
    // Boxes run nine to a row, 70 apart from x 82, in rows 40 apart from y 234. Box 10 starts row
    // two at (82, 274) and box 55 starts row seven at y 474. Box 64 extends row seven to x 712,
    // while 0, 65 and 100 have no box and read 0.
    const Box boxes[] = {{1, 82, 234}, {9, 642, 234}, {10, 82, 274}, {55, 82, 474},
                         {63, 642, 474}, {64, 712, 474}, {0, 0, 0}, {65, 0, 0}, {100, 0, 0}};
    for (const Box& b : boxes) {
        EXPECT_EQ(slotX[b.slot], b.x) << b.slot;
        EXPECT_EQ(slotY[b.slot], b.y) << b.slot;
    }
    // Nine down from box 55 is box 64, on the same row at its right end.
    EXPECT_EQ(slotY[55 + 9], slotY[55]);
    // The 40 set above is reset to 0.
    EXPECT_EQ(no_slots, 0);
    // Every entry below kGridEntries is cleared, including charSelected[12] and slotChar[5] set
    // above.
    for (int n = 0; n < kGridEntries; ++n) {
        EXPECT_EQ(slotChar[n], 0);
        EXPECT_EQ(charSelected[n], 0);
    }
}

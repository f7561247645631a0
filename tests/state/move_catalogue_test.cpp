/*
 * Checks the move catalogue: FillMoveCatalogue names move ids in movName and backs four lookups
 * that turn a 1-based slot number into a move id, giving 0 for slot 0 and for slots outside a
 * table. CopyMoveSet follows pChar from a player slot to a roster character and writes that
 * character's translated moves into the per-slot move arrays. Each test fills the catalogue first;
 * the last also creates the slot arrays before writing roster fields.
 */
#include <gtest/gtest.h>

#include "state/move_catalogue.h"
#include "state/roster.h"
#include "state/slots.h"

TEST(MoveCatalogue, Names) {
    FillMoveCatalogue();
    int named = 0;
    for (const std::string& n : movName) named += !n.empty();
    EXPECT_EQ(named, 119);
    // Ids in the gaps between named ones carry no name.
    for (int id : {0, 100, 101, 102, 103, 400, 150, 249, 283, 306, 421, 424, 438, 499, 501, 600})
        EXPECT_EQ(movName[id], "") << id;
    struct Case {
        int id;
        const char* name;
    };
    // One name can belong to two ids, as Choke Hold does with 300 and 410.
    const Case cases[] = {{104, "Body Slam"},    {114, "Belly-to-Back Inverted Slam"}, {149, "Back Body Drop"},
                          {251, "Sitting Front Suplex"}, {282, "Cutie Special"}, {300, "Choke Hold"},
                          {410, "Choke Hold"},   {301, "Vicious Choke Hold"}, {406, "Vicious Choke Hold"},
                          {420, "Inverted Facelock"}, {425, "Ankle Lock"}, {437, "Heel Smash"},
                          {500, "Slingshot"}};
    for (const Case& c : cases) EXPECT_EQ(movName[c.id], c.name) << c.id;
}

TEST(MoveCatalogue, SlotTables) {
    FillMoveCatalogue();
    struct Case {
        int (*table)(int);
        const char* name;
        int slot, id;
    };
    // Slot order is not id order: grapple slot 10 is 113, 11 is 149 and 12 is 115. The tables end
    // after grapple 57, special 58, head 20 and legs 14.
    const Case cases[] = {
        {NormMove, "grapple", 1, 104},    {NormMove, "grapple", 10, 113},  {NormMove, "grapple", 11, 149},
        {NormMove, "grapple", 12, 115},   {NormMove, "grapple", 21, 300},  {NormMove, "grapple", 26, 305},
        {NormMove, "grapple", 27, 124},   {NormMove, "grapple", 45, 142},  {NormMove, "grapple", 46, 252},
        {NormMove, "grapple", 50, 267},   {NormMove, "grapple", 56, 148},  {NormMove, "grapple", 57, 251},
        {NormMove, "grapple", 58, 0},     {NormMove, "grapple", 200, 0},   {NormMove, "grapple", 0, 0},
        {SpecialMove, "special", 1, 250}, {SpecialMove, "special", 3, 252}, {SpecialMove, "special", 21, 270},
        {SpecialMove, "special", 36, 300}, {SpecialMove, "special", 41, 305}, {SpecialMove, "special", 53, 274},
        {SpecialMove, "special", 57, 114}, {SpecialMove, "special", 58, 282}, {SpecialMove, "special", 59, 0},
        {HeadMove, "head", 1, 401},       {HeadMove, "head", 20, 420},     {HeadMove, "head", 21, 0},
        {LegsMove, "legs", 8, 432},       {LegsMove, "legs", 9, 500},      {LegsMove, "legs", 10, 433},
        {LegsMove, "legs", 14, 437},      {LegsMove, "legs", 15, 0},
        // numbers outside the tables, as a damaged roster file can hold
        {NormMove, "grapple", -1, 0},     {NormMove, "grapple", 201, 0},   {SpecialMove, "special", 101, 0},
        {HeadMove, "head", 31, 0},        {LegsMove, "legs", -7, 0},       {LegsMove, "legs", 1 << 30, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table(c.slot), c.id) << c.name << " slot " << c.slot;

    // 114 is only a special move; 251 is only a grapple move.
    for (int s = 1; s <= no_moves; ++s) EXPECT_NE(NormMove(s), 114) << s;
    for (int s = 1; s <= no_specials; ++s) EXPECT_NE(SpecialMove(s), 251) << s;
}

TEST(MoveCatalogue, MoveSetCopiedFromTheRosterAtSetUp) {
    FillMoveCatalogue();
    CreateSlotArrays();
    const int c = 7;
    charMovSpec[c] = 58;
    charMovA[c] = 11;
    charMovAUp[c] = 0;      // no move
    charMovADown[c] = 58;   // past the count, inside the table
    charMovALeft[c] = 500;  // past the table
    charMovARight[c] = -2;
    charMovB[c] = charMovBUp[c] = charMovBDown[c] = charMovBLeft[c] = charMovBRight[c] = 1;
    charMovC[c] = charMovCUp[c] = charMovCDown[c] = charMovCLeft[c] = charMovCRight[c] = 57;
    charSubAHead[c] = 20;
    charSubBHead[c] = 31;
    charSubCHead[c] = 1;
    charSubALegs[c] = 9;
    charSubBLegs[c] = 14;
    charSubCLegs[c] = 0;
    // Player slot 4 plays character 7, so every result lands at index 4 of the move arrays.
    pChar[4] = c;
    CopyMoveSet(4);
    struct Case {
        const int* field;
        const char* name;
        int id;
    };
    // Traced: movSpec 58 is special slot 58, id 282; movA 11 is grapple 149; B slots of 1 give 104
    // and C slots of 57 give 251; head 31 and legs 0 fall outside their tables and give 0.
    const Case cases[] = {
        {movSpec, "movSpec", 282},  {movA, "movA", 149},         {movAUp, "movAUp", 0},
        {movADown, "movADown", 0},  {movALeft, "movALeft", 0},   {movARight, "movARight", 0},
        {movB, "movB", 104},        {movBRight, "movBRight", 104}, {movC, "movC", 251},
        {movCLeft, "movCLeft", 251}, {subAHead, "subAHead", 420}, {subBHead, "subBHead", 0},
        {subCHead, "subCHead", 401}, {subALegs, "subALegs", 500}, {subBLegs, "subBLegs", 437},
        {subCLegs, "subCLegs", 0},
    };
    for (const Case& k : cases) EXPECT_EQ(k.field[4], k.id) << k.name;

    // A character number past the roster reads entry 0 instead of memory beyond it.
    charMovA[0] = 1;
    // The expected 104 is grapple slot 1, taken from charMovA[0].
    pChar[5] = 5000;
    CopyMoveSet(5);
    EXPECT_EQ(movA[5], 104);
}

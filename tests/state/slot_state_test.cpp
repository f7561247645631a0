/*
 * Checks the per-slot state: AllSlotArrays lists every per-slot array by name with one int, float
 * or string pointer, and CreateSlotArrays empties them all and resets the match-wide values. The
 * other tests cover the first-focus draw, computer levels, area limits, the explosion slot cursor
 * and cells, and the prop array sizes. They share global state, so the test that changes
 * optRailings puts it back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/random.h"
#include "state/explosions.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/slots.h"
#include "state/weapons.h"

TEST(SlotArrays, CreatedZeroWithTheMatchWideStartValues) {
    const std::vector<SlotArray> all = AllSlotArrays();
    std::set<std::string> names;
    for (const SlotArray& a : all) {
        // insert reports false for a name already seen, which catches an array listed twice.
        EXPECT_TRUE(names.insert(a.name).second) << a.name << " listed twice";
        EXPECT_EQ((a.ints != nullptr) + (a.reals != nullptr) + (a.texts != nullptr), 1) << a.name;
        // Stale values here, and non-start values below, let the checks after CreateSlotArrays see
        // that it really reset them.
        if (a.ints) a.ints[30] = 9;
        if (a.reals) a.reals[0] = 9.5f;
        if (a.texts) a.texts[17] = "stale";
    }
    EXPECT_EQ(all.size(), 67u + 38u + 96u);   // the fields of the three groups: none left out
    for (const char* name : {"pChar", "pTag", "pHead", "pInterfereSec", "chTheme", "pFallsAgainst", "wTX1", "lBot", "pPinStyle"})
        EXPECT_TRUE(names.count(name)) << name;
    maxHealth = 100;
    cpuIntensity = 350;

    CreateSlotArrays();
    for (const SlotArray& a : all) {
        for (int s = 0; s < kSlotEntries; ++s) {
            if (a.ints) {
                ASSERT_EQ(a.ints[s], 0) << a.name << " " << s;
            }
            if (a.reals) {
                ASSERT_EQ(a.reals[s], 0.0f) << a.name << " " << s;
            }
            if (a.texts) {
                ASSERT_TRUE(a.texts[s].empty()) << a.name << " " << s;
            }
        }
    }
    EXPECT_EQ(maxHealth, 200);
    EXPECT_EQ(cpuIntensity, 17);
    EXPECT_EQ(cpuAware, 50);
    EXPECT_EQ(no_atts, 9);
}

TEST(SlotArrays, FirstFocusIsAnotherSlotAndAlwaysEnds) {
    // A fixed seed and 400 draws per case collect every outcome the draw can give.
    plat::seedRandom(11);
    struct Case {
        int slot, plays;
        std::set<int> allowed;
    };
    // Draws come from slots 1..plays-1 without the slot itself: slot 2 of 5 draws from 1..4 less
    // 2, giving 1, 3 or 4, while slot 1 of 2 finds only itself there and gets 2.
    const Case cases[] = {
        {1, 2, {2}},            // the draw range [1, 2) holds only the slot itself
        {2, 2, {1}},
        {1, 1, {0}},            // nobody else: no focus
        {1, 0, {0}},
        {1, 3, {2}},
        {3, 3, {1, 2}},
        {2, 5, {1, 3, 4}},      // never the last slot while the range holds another
        {5, 5, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int n = 0; n < 400; ++n) seen.insert(DrawFirstFocus(c.slot, c.plays));
        EXPECT_EQ(seen, c.allowed) << "slot " << c.slot << " of " << c.plays;
    }
}

TEST(SlotArrays, ComputerLevelsAndAreaLimits) {
    struct Level {
        int difficulty, intensity, aware;
    };
    // Levels below 0 act as 0 and levels above 3 act as 3.
    const Level levels[] = {{0, 350, 40}, {1, 120, 45}, {2, 60, 50}, {3, 17, 55}, {4, 17, 55},
                            {-1, 350, 40}, {9, 17, 55}};
    for (const Level& l : levels) {
        SetCpuLevel(l.difficulty);
        EXPECT_EQ(cpuIntensity, l.intensity) << l.difficulty;
        EXPECT_EQ(cpuAware, l.aware) << l.difficulty;
    }

    // The railing row stands on depth 185 and its boxes reach to 190: with it, the side
    // floors end there.
    struct Limits {
        ArenaArea area;
        int left, right, top, bottom;
        int topWithRailings;
    };
    // Only the side floors change with railings, their top moving from 138 to 190.
    const Limits limits[] = {
        {ArenaArea::Anywhere, -800, 700, 105, 555, 105},  {ArenaArea::Ring, -200, 200, 170, 310, 170},
        {ArenaArea::FloorFront, -800, 700, 415, 555, 415}, {ArenaArea::FloorLeft, -800, -315, 138, 555, 190},
        {ArenaArea::FloorRight, 315, 700, 138, 555, 190},
    };
    const int railingsBefore = optRailings;
    for (int railings : {0, 1}) {
        optRailings = railings;
        for (const Limits& l : limits) {
            SCOPED_TRACE(std::to_string(static_cast<int>(l.area)) + (railings == 1 ? " with railings" : ""));
            // Limits are written for slot 6 only.
            SetAreaLimits(6, l.area);
            EXPECT_EQ(lLeft[6], l.left);
            EXPECT_EQ(lRight[6], l.right);
            EXPECT_EQ(lTop[6], railings == 1 ? l.topWithRailings : l.top);
            EXPECT_EQ(lBot[6], l.bottom);
        }
    }
    optRailings = railingsBefore;
}

TEST(ExplosionSlots, CursorWrapsAndCellsFollowTheTimer) {
    CreateExplosionSlots();
    exSlot = 1;   // as the match set-up leaves it
    // The cursor moves on before it is taken and wraps from 5 to 1, so starting at 1 gives 2
    // first; 0 and 99 both land on 1.
    const int expected[] = {2, 3, 4, 5, 1, 2, 3};
    for (int e : expected) EXPECT_EQ(TakeExplosionSlot(), e);
    exSlot = 0;
    EXPECT_EQ(TakeExplosionSlot(), 1);
    exSlot = 99;
    EXPECT_EQ(TakeExplosionSlot(), 1);

    struct Cell {
        int ticksLeft, cell;
    };
    // By ticks left: 61 and more give cell 0, 51..60 cell 1, 21..50 cell 2, 11..20 cell 1, and 10
    // or fewer cell 0.
    const Cell cells[] = {{70, 0}, {65, 0}, {61, 0}, {60, 1}, {55, 1}, {51, 1}, {50, 2}, {30, 2}, {21, 2},
                          {20, 1}, {15, 1}, {11, 1}, {10, 0}, {5, 0},  {0, 0}};
    for (const Cell& c : cells) EXPECT_EQ(ExplosionCell(c.ticksLeft), c.cell) << c.ticksLeft;
}

TEST(PropSlots, HoldTheWorstCaseASetUpCanPlace) {
    // 30 items from the settings plus the announce table; 40 weapons, 2 title belts and
    // one brought along by every participant.
    EXPECT_EQ(kMaxItems, 31);
    EXPECT_EQ(kMaxWeapons, 72);
    // Prop arrays hold one entry more than their maximum, so index kMaxItems or kMaxWeapons itself
    // fits.
    EXPECT_EQ(std::size(iType), std::size_t(kMaxItems + 1));
    EXPECT_EQ(std::size(chFire), std::size_t(kMaxItems + 1));
    EXPECT_EQ(std::size(weapCarrier), std::size_t(kMaxWeapons + 1));
    EXPECT_EQ(std::size(pCarrying), std::size_t(kSlotEntries));
    EXPECT_EQ(std::size(pHolding), std::size_t(kSlotEntries));
}

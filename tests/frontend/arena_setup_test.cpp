/*
 * Tests the arena setup menu by setting the shared match settings directly, putting the focus on a
 * row and driving the menu's tick with chosen keys through the menu_test helpers. Each test opens
 * the menu only after the option, item and weapon tables are filled, so the rows read and write
 * the same globals the cases inspect. The cases check how Left and Right step, wrap or stop on
 * each row, which values Space's random pick can reach, which rows ignore Space, and when Return
 * and Esc take the menu to another screen.
 */
#include <gtest/gtest.h>

#include <set>

#include "frontend/arena_setup.h"
#include "menu_driver.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/texts.h"
#include "state/weapons.h"

using namespace menu_test;

namespace {

// The menu's rows by focus index; rows 6, 8 and 9 have no name here and appear only by number in
// the Space test.
constexpr int kRing = 3, kLocation = 4, kEntrances = 5, kAttendance = 7, kItems = 10, kItemSet = 11,
              kWeapons = 12, kWeaponSet = 13, kItemPlaces = 14;

class ArenaSetupTest : public ::testing::Test {
protected:
    // The tables must be filled before open so the opened menu's rows can show their texts.
    void SetUp() override {
        FillOptionTexts();
        FillItemTables();
        FillWeaponTables();
        menu.open();
    }
    // Puts the focus on a row and lets one key act on it.
    void Press(int row, const MenuKeys& keys) {
        menu.focus = row;
        // A fresh repeat counter is ready, so the single tick Hold gives acts on the key instead
        // of waiting out a pause left by the previous case.
        menu.repeat = {};
        Hold(menu, keys);
    }
    ArenaSetupMenu menu;
};

}  // namespace

// Right from 8 lands on 10 and from 11 on 13, and Left goes back the same way, so 9 and 12 are
// passed over in both directions. The ends wrap: Left from 1 gives kLocations and Right from
// kLocations gives 1.
TEST_F(ArenaSetupTest, LocationStepsPastTheCountriesThatHaveNoArena) {
    struct Case {
        int from;
        bool right;
        int to;
        const char* shown;
    } cases[] = {
        {8, true, 10, "Egypt"},       {10, false, 8, "Italy"},  {11, true, 13, "China"},
        {13, false, 11, "Russia"},    {1, false, kLocations, "Australia"},
        {kLocations, true, 1, "Mexico"}, {14, true, 15, "Australia"},
    };
    for (const Case& c : cases) {
        optApron = c.from;
        Press(kLocation, c.right ? Right() : Left());
        EXPECT_EQ(optApron, c.to) << c.from << (c.right ? " right" : " left");
        EXPECT_EQ(LocationName(optApron), c.shown);
    }
}

// Ring, item set, weapon set and entrances wrap (ring 5 Right gives 0, weapon set 0 Left gives 12,
// entrances 1 Right gives 0). Attendance and the item and weapon counts stop at their ends, and
// item places stays at 4 whichever way it is pushed.
TEST_F(ArenaSetupTest, RowsWrapOrStopAtTheirEnds) {
    struct Case {
        int row, *setting, from;
        bool right;
        int to;
    } cases[] = {
        {kRing, &optRing, 5, true, 0},          {kRing, &optRing, 0, false, 5},
        {kAttendance, &optCrowd, 0, false, 0},  {kAttendance, &optCrowd, 5, true, 5},
        {kItems, &no_items, 0, false, 0},       {kItems, &no_items, kMaxArenaItems, true, kMaxArenaItems},
        {kWeapons, &no_weaps, kMaxArenaWeapons, true, kMaxArenaWeapons},
        {kItemSet, &optItems, kLastItemSelection, true, 0},     {kWeaponSet, &optWeaps, 0, false, 12},
        {kEntrances, &optEntrances, 1, true, 0},
        {kItemPlaces, &optItemLoc, 4, true, 4}, {kItemPlaces, &optItemLoc, 4, false, 4},
    };
    for (const Case& c : cases) {
        *c.setting = c.from;
        Press(c.row, c.right ? Right() : Left());
        EXPECT_EQ(*c.setting, c.to) << "row " << c.row << " from " << c.from;
    }
}

TEST_F(ArenaSetupTest, RandomPicksStayWithinWhatEachRowAllows) {
    struct Case {
        int row, *setting, lo, hi;
    } cases[] = {
        {kRing, &optRing, 0, 4},         {kLocation, &optApron, 1, 14},   {kAttendance, &optCrowd, 0, 3},
        {kItems, &no_items, 0, 19},      {kItemSet, &optItems, 0, 8},     {kWeapons, &no_weaps, 0, 19},
        {kWeaponSet, &optWeaps, 0, 12},
    };
    // A fixed seed makes the 600 draws per row repeatable, so the lowest and highest values seen
    // can be compared exactly.
    plat::seedRandom(11);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int n = 0; n < 600; ++n) {
            Press(c.row, Space());
            seen.insert(*c.setting);
        }
        EXPECT_EQ(*seen.begin(), c.lo) << "row " << c.row;
        EXPECT_EQ(*seen.rbegin(), c.hi) << "row " << c.row;
        // For the location row only the ends are checked, because 9 and 12 must never be drawn.
        // Every other row must have produced each value from lo to hi; for example attendance 0..3
        // gives 4 distinct values.
        if (c.row == kLocation) {
            EXPECT_FALSE(seen.count(9) || seen.count(12)) << "a draw of 9 or 12 shows a neighbour";
        } else {
            EXPECT_EQ(int(seen.size()), c.hi - c.lo + 1) << "row " << c.row;
        }
    }
}

// On these rows Space leaves the setting as it was but still sets the repeat counter to
// kRepeatTicks.
TEST_F(ArenaSetupTest, SpaceOnARowWithoutRandomOnlyPauses) {
    for (int row : {kEntrances, 6, 8, 9, kItemPlaces}) {
        int* setting = ArenaRows()[row].setting;
        const int before = *setting;
        Press(row, Space());
        EXPECT_EQ(*setting, before) << "row " << row;
        EXPECT_EQ(menu.repeat.ticks(), kRepeatTicks);
    }
}

TEST_F(ArenaSetupTest, ItemLocationsAlwaysReadInsideTheRing) {
    optItemLoc = 1;
    // One tick with nothing pressed is enough to force the setting from 1 to 4.
    Hold(menu, Keys());
    EXPECT_EQ(optItemLoc, 4);
    EXPECT_EQ(ArenaRows()[kItemPlaces].show(optItemLoc), "Inside the ring!");
}

// The cage row toggles 0, 1, 0 with Right, and Space does not draw a value for it.
TEST_F(ArenaSetupTest, TheSteelCageIsChosenHereAndComesRound) {
    optCage = 0;
    Press(kCageRow, Right());
    EXPECT_EQ(optCage, 1);
    EXPECT_EQ(ArenaRows()[kCageRow].show(optCage), "On");
    Press(kCageRow, Right());
    EXPECT_EQ(optCage, 0);
    Press(kCageRow, Space());
    EXPECT_EQ(optCage, 0) << "no random cage";
}

TEST_F(ArenaSetupTest, FocusWrapsAndTheLeaveKeysWaitTheirTurn) {
    // Up on the freshly opened menu wraps the focus to kArenaRows, the last focusable row.
    Hold(menu, Up());
    EXPECT_EQ(menu.focus, kArenaRows);
    struct Case {
        MenuKeys keys;
        int screen;
    } cases[] = {{Return(), kScreenWrestlers}, {Esc(), kScreenMatchSetup}};
    for (const Case& c : cases) {
        menu.open();
        // Held for kLeaveDelay ticks the key has not yet counted; the next tick sets go, and leave
        // then chooses the screen.
        Hold(menu, c.keys, kLeaveDelay);
        EXPECT_EQ(go, 0);
        Hold(menu, c.keys);
        menu.leave();
        EXPECT_EQ(screen, c.screen);
    }
}

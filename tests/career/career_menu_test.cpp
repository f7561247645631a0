// The career menu: the slots, their keys, where they lead, and the profile card.
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "career/career_menu.h"
#include "frontend/menu_driver.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/progress.h"
#include "state/roster.h"

namespace {
// Returns the screen with open() already run, since open() is what resets the focus, as the first
// test checks.
CareerMenuScreen Opened() {
    CareerMenuScreen menu;
    menu.open();
    return menu;
}
}  // namespace

using CareerMenuTest = CareerTest;

TEST_F(CareerMenuTest, EveryVisitFocusesSlotOneAndTheFocusWrapsRound) {
    playslot = 3;
    CareerMenuScreen menu = Opened();
    EXPECT_EQ(playslot, 1);
    Hold(menu, Press(&MenuKeys::up));
    EXPECT_EQ(playslot, 3) << "Up on slot 1";
    // The earlier Up press started the repeat counter, so nine more ticks of held Down change
    // nothing and the tenth moves the focus.
    Hold(menu, Press(&MenuKeys::down), 9);
    EXPECT_EQ(playslot, 3) << "a held key waits for the repeat counter";
    Hold(menu, Press(&MenuKeys::down));
    EXPECT_EQ(playslot, 1) << "Down on slot 3";
    EXPECT_EQ(gotim, 11) << "the slot keys do not wait for the leave delay";
}

// The career's own keys go through the menus' frame loop as the menus' keys do.
TEST(CareerKeys, OnlyAKeyDownAtBothReadsIsHeldThrough) {
    // The same set passed as both reads keeps every key. If either read is empty, nothing is held
    // through.
    const CareerKeys every = menu_test::EveryKey<CareerKeys>();
    EXPECT_EQ(HeldThrough(every, every), every);
    EXPECT_EQ(HeldThrough(every, CareerKeys{}), CareerKeys{}) << "let go since";
    EXPECT_EQ(HeldThrough(CareerKeys{}, every), CareerKeys{}) << "pressed since";
}

TEST_F(CareerMenuTest, HeldEraseEmptiesTheFocusedSlotEveryTenTicks) {
    // Uses comma expressions, so each line sets several fields of one slot.
    player[1] = 5, stage[1] = 9, route[1] = 0, score[1] = 12;
    player[2] = 6, stage[2] = 20;
    CareerMenuScreen menu = Opened();
    Hold(menu, Erase());
    EXPECT_EQ(player[1], 0);
    EXPECT_EQ(stage[1], 1);
    EXPECT_EQ(route[1], 1);
    EXPECT_EQ(score[1], 0);
    // Erase restarts the repeat counter at 10, so a held Delete empties a slot again only every
    // tenth tick.
    EXPECT_EQ(menu.repeat.ticks(), 10);
    EXPECT_EQ(player[2], 6) << "only the focused slot";
    EXPECT_TRUE(StoredProgress().empty()) << "an erase is in memory only";
}

TEST_F(CareerMenuTest, ReturnAndEscLeadWhereTheSlotSays) {
    player[2] = 5;
    struct Case {
        const char* what;
        int slot;
        CareerKeys keys;
        int screen;
    } cases[] = {
        {"a slot in use", 2, Press(&MenuKeys::proceed), kScreenTournament},
        {"an empty slot", 1, Press(&MenuKeys::proceed), kScreenWrestlers},
        {"back", 1, Press(&MenuKeys::back), kScreenTitles},
        {"a new wrestler for an empty slot", 1, NewWrestler(), kScreenProfile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CareerMenuScreen menu = Opened();
        playslot = c.slot;
        // kLeaveDelay ticks of the key are not enough to leave. The tick after them sets go.
        Hold(menu, c.keys, kLeaveDelay);
        EXPECT_EQ(go, 0) << "Esc, Return and N wait 20 ticks";
        Hold(menu, c.keys);
        ASSERT_NE(go, 0);
        // leave() is what applies the chosen screen. Setting go alone does not change screen.
        menu.leave();
        EXPECT_EQ(screen, c.screen);
        EXPECT_EQ(playslot, c.slot) << "the slot stays the one in use";
    }
    // saver and creatingFor are set only by the new-wrestler case, the last one run in the loop.
    EXPECT_EQ(saver, kRoster + 1) << "the editor makes the next roster entry";
    EXPECT_EQ(creatingFor, 1) << "for slot 1";
    EXPECT_EQ(game, 1);
}

TEST_F(CareerMenuTest, ANewWrestlerNeedsAnEmptySlotAndRoomOnTheRoster) {
    player[1] = 5;
    CareerMenuScreen menu = Opened();
    // The key is held past the leave delay, so go staying 0 shows that the full slot blocks it,
    // not the wait.
    Hold(menu, NewWrestler(), kLeaveDelay + 5);
    EXPECT_EQ(go, 0) << "the slot is in use";
    player[1] = 0;
    // With the slot now free, a roster at kCharLimit is the only thing left to block a new
    // wrestler.
    no_chars = kCharLimit;
    Hold(menu, NewWrestler(), 5);
    EXPECT_EQ(go, 0) << "the roster is full";
    EXPECT_FALSE(RosterHasRoom());
}

TEST_F(CareerMenuTest, SlotLinesNameTheWrestlerAndHisRound) {
    player[2] = 7;
    stage[2] = 31;
    EXPECT_EQ(CareerSlotLine(1), "1. EMPTY");
    EXPECT_EQ(CareerSlotLine(2), "2. Wrestler 7 (Round 31)");
    EXPECT_EQ(CareerSlotLine(3), "3. EMPTY");
}

/*
 * Drives a SelectionPage through the menu driver's Settle and Hold helpers and checks the globals
 * the page writes: pChar, pControl, charSelected, no_plays, picks, go and screen. The fixture
 * resets the roster counts to six characters, two wrestler slots and one referee, clears the slot
 * arrays and opens the wrestler page (kind 0); Open(1) opens the referee page over the same state.
 * Press sets the focus and clears the repeat counter before its one tick, so back-to-back presses
 * each act at once. Cycle is Press with Return, which steps a character through computer,
 * keyboard, gamepad and not picked, skipping a device another pick holds.
 */
#include <gtest/gtest.h>

#include <set>

#include "frontend/wrestler_select.h"
#include "menu_driver.h"
#include "platform/layers.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/match_settings.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/selection_grid.h"
#include "state/slot_figure.h"

using namespace menu_test;

namespace {

// Pick states as both charSelected and pControl hold them, so the tests compare either array with
// the same constants; NONE is only ever seen in charSelected.
constexpr int COM = 0, KEYS = 1, PAD = 2, NONE = kNotPicked;

class SelectionTest : public ::testing::Test {
protected:
    // A pad is plugged in unless a test pulls it out: only then does the cycle offer it.
    void SetUp() override {
        plat::detail::padReset();
        plat::detail::padConnect();
        game = 0;
        no_chars = 6;
        no_wrestlers = 2;
        no_refs = 1;
        teams = 0;
        // Clears every slot, so picks from an earlier test cannot carry over into this one.
        for (int s = 0; s < kSlotEntries; ++s) pChar[s] = pControl[s] = 0;
        Open(0);
    }
    void TearDown() override { plat::detail::padReset(); }
    void Open(int kind) {
        // Resetting the page before open drops focus, picks and repeat state left by an earlier
        // Open in the same test; Settle then gets the page past its opening delay, so the first
        // Press acts.
        page = {};
        page.open(kind);
        Settle(page);
    }
    // Focus on a cell (0 "PROCEED") and one tick with the keys, the repeat counter clear.
    void Press(int cell, const MenuKeys& keys) {
        page.focus = cell;
        // Without clearing the counter, the pause left by the previous step would swallow this
        // press.
        page.repeat = {};
        Hold(page, keys);
    }
    void Cycle(int cell, int times = 1) {
        for (int n = 0; n < times; ++n) Press(cell, Return());
    }
    SelectionPage page;
};

}  // namespace

TEST_F(SelectionTest, PicksFillTheSlotsAndAFullPageLeadsOnFromProceed) {
    EXPECT_EQ(page.picks, 0);
    EXPECT_FALSE(page.full());
    Press(1, Up());
    EXPECT_EQ(page.focus, 1) << "Up and Down do nothing while the page is not full";
    Cycle(3);
    Cycle(5);
    EXPECT_EQ(pChar[1], 3);
    EXPECT_EQ(pChar[2], 5);
    EXPECT_EQ(pControl[1], COM);
    EXPECT_TRUE(page.full());
    // Three plays: the two wrestler slots plus the one referee slot.
    EXPECT_EQ(no_plays, 3);
    // On a full page, Down from cell 5 lands on PROCEED (cell 0).
    Press(5, Down());
    EXPECT_EQ(page.focus, 0);
    EXPECT_EQ(go, 0);
    Press(0, Return());
    EXPECT_EQ(go, 1);
    page.leave();
    EXPECT_EQ(screen, kScreenReferees);
}

TEST_F(SelectionTest, TheCycleSkipsTheKeyboardAndGamepadOthersHold) {
    struct Case {
        int keyboardHolder, padHolder;   // characters holding them first, 0 none
        int cycle[5];                    // pick states of character 1 after each Return
    } cases[] = {
        {0, 0, {COM, KEYS, PAD, NONE, COM}},
        {2, 0, {COM, PAD, NONE, COM, PAD}},
        {0, 2, {COM, KEYS, NONE, COM, KEYS}},
    };
    for (const Case& c : cases) {
        // Three wrestler slots leave room for the holder and character 1 together.
        no_wrestlers = 3;
        Open(0);
        // Two Returns put the holder on the keyboard (computer, then keyboard); three put it on
        // the gamepad.
        if (c.keyboardHolder) Cycle(c.keyboardHolder, 2);
        if (c.padHolder) Cycle(c.padHolder, 3);
        for (int n = 0; n < 5; ++n) {
            Cycle(1);
            EXPECT_EQ(charSelected[1], c.cycle[n]) << "step " << n << " keys " << c.keyboardHolder << " pad "
                                                  << c.padHolder;
        }
    }
    // With both taken (three wrestler slots): not picked, computer, not picked.
    no_wrestlers = 3;
    Open(0);
    // Character 2 takes the keyboard.
    Cycle(2, 2);
    Cycle(3, 1);
    Cycle(3, 1);   // 3 goes to the gamepad, the keyboard being taken
    ASSERT_EQ(charSelected[3], PAD);
    Cycle(1);
    EXPECT_EQ(charSelected[1], COM);
    Cycle(1);
    EXPECT_EQ(charSelected[1], NONE);
}

// With no pad plugged in the cycle passes over the gamepad on both pages, as over a device
// another pick holds: a man given to it would stand still, his entrance never made.
TEST_F(SelectionTest, WithoutAPadTheGamepadIsNeverOffered) {
    // The pad is pulled out for this test only; TearDown resets it in any case.
    plat::detail::padReset();
    struct Case {
        const char* what;
        int page;
        int keyboardHolder;   // a wrestler on the keyboard first, 0 none
        int cycle[4];
    } cases[] = {
        {"wrestlers", 0, 0, {COM, KEYS, NONE, COM}},
        {"wrestlers, the keyboard taken", 0, 2, {COM, NONE, COM, NONE}},
        {"referees", 1, 0, {COM, KEYS, NONE, COM}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        no_wrestlers = 3;
        Open(0);
        if (c.keyboardHolder) Cycle(c.keyboardHolder, 2);
        // The referee page needs a full wrestler page behind it: with 2 on the keyboard, 3 and 4
        // complete the three slots; otherwise 3, 4 and 5 do.
        if (c.page == 1) {
            Cycle(3);
            Cycle(4);
            if (!c.keyboardHolder) Cycle(5);
            Open(1);
        }
        for (int n = 0; n < 4; ++n) {
            Cycle(1);
            EXPECT_EQ(charSelected[1], c.cycle[n]) << "step " << n;
        }
        // No slot ends up on the gamepad, on either page.
        for (int s = 1; s <= no_plays; ++s) EXPECT_NE(pControl[s], PAD) << "slot " << s;
    }
    // Plugged in again, the next round of the cycle offers it.
    plat::detail::padConnect();
    no_wrestlers = 2;
    Open(0);
    // Three Returns step through computer and keyboard to the gamepad.
    Cycle(1, 3);
    EXPECT_EQ(charSelected[1], PAD);
    EXPECT_EQ(pControl[1], PAD);
}

TEST_F(SelectionTest, UnpickingLeavesAGapThatTheNextPickFills) {
    Cycle(1);
    Cycle(2);
    Cycle(1, 3);   // computer, keyboard, gamepad, then not picked
    EXPECT_EQ(charSelected[1], NONE);
    // Unpicking empties slot 1 in place rather than moving slot 2 down.
    EXPECT_EQ(pChar[1], 0);
    EXPECT_EQ(pControl[1], 0);
    EXPECT_EQ(pChar[2], 2);
    EXPECT_FALSE(page.full());
    // Character 4 fills the gap in slot 1, not a new slot 3.
    Cycle(4);
    EXPECT_EQ(pChar[1], 4);
    EXPECT_EQ(pChar[2], 2);
}

TEST_F(SelectionTest, OnAFullPageAnUnpickedCharacterOnlyPausesAndAPickedOneCycles) {
    Cycle(1);
    Cycle(2);
    // With 1 and 2 the page is full, so Return on the unpicked 6 only sets the repeat counter to
    // kRepeatTicks.
    Cycle(6);
    EXPECT_EQ(charSelected[6], NONE);
    EXPECT_EQ(page.repeat.ticks(), kRepeatTicks);
    EXPECT_EQ(pChar[1] * 10 + pChar[2], 12);
    Cycle(2);
    EXPECT_EQ(charSelected[2], KEYS);
    EXPECT_EQ(pControl[2], KEYS);
    // Two more Returns take 2 from the gamepad to not picked, which frees a slot.
    Cycle(2, 2);
    EXPECT_FALSE(page.full());
}

TEST_F(SelectionTest, LeftAndRightPassThroughProceedOnlyWhenTheFullPageHasIt) {
    struct Case {
        bool full;
        int from;
        bool right;
        int to;
    } cases[] = {
        {false, 1, false, 6}, {false, 6, true, 1}, {true, 1, false, 0},
        {true, 6, true, 0},   {true, 0, false, 6}, {true, 0, true, 1},
    };
    for (const Case& c : cases) {
        Open(0);
        if (c.full) {
            Cycle(2);
            Cycle(3);
        }
        Press(c.from, c.right ? Right() : Left());
        EXPECT_EQ(page.focus, c.to) << (c.full ? "full, from " : "from ") << c.from;
    }
}

TEST_F(SelectionTest, SpaceJumpsToSomeoneNotYetPickedOrToProceedOnceFull) {
    // A fixed seed keeps the 200 random jumps the same on every run.
    plat::seedRandom(3);
    Cycle(2);
    std::set<int> seen;
    for (int n = 0; n < 200; ++n) {
        Press(1, Space());
        seen.insert(page.focus);
    }
    // Character 2 is picked, so Space never lands on it; 200 presses reach each of the others.
    // Space leaves the repeat counter at 6, not kRepeatTicks.
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 5, 6}));
    EXPECT_EQ(page.repeat.ticks(), 6);
    Cycle(4);
    // With 2 and 4 picked the page is full, so Space goes to PROCEED.
    Press(4, Space());
    EXPECT_EQ(page.focus, 0);
}

TEST_F(SelectionTest, ARosterSmallerThanThePageNeverFillsIt) {
    // With one character, two wrestler slots can never both be filled: Return on PROCEED does
    // nothing, and only Esc leaves, back to match setup.
    no_chars = 1;
    Open(0);
    Cycle(1);
    EXPECT_EQ(page.picks, 1);
    EXPECT_FALSE(page.full());
    Press(0, Return());
    EXPECT_EQ(go, 0);
    Press(1, Esc());
    EXPECT_EQ(go, -1);
    page.leave();
    EXPECT_EQ(screen, kScreenMatchSetup);
}

TEST_F(SelectionTest, TheRefereePageKeepsTheWrestlersControllersAndMayPickAWrestler) {
    Cycle(1, 2);   // wrestler 1 on the keyboard
    Cycle(2);
    ASSERT_EQ(pControl[1], KEYS);
    Open(1);
    // The referee page covers slot 3 alone, after the two wrestler slots.
    EXPECT_EQ(page.first, 3);
    EXPECT_EQ(page.last, 3);
    Cycle(1);
    EXPECT_EQ(pChar[3], 1) << "a wrestler may referee";
    // The second Return skips the keyboard, which wrestler 1 holds, and gives the gamepad.
    Cycle(1);
    EXPECT_EQ(charSelected[1], PAD) << "the keyboard stays with the wrestler";
    EXPECT_EQ(pChar[1], 1);
    EXPECT_EQ(pControl[1], KEYS);
    Cycle(1, 2);
    Cycle(4);
    struct Case {
        int teams, screen;
    } cases[] = {{0, kScreenMatch}, {1, kScreenTeams}, {2, kScreenTeams}};
    for (const Case& c : cases) {
        teams = c.teams;
        Press(0, Return());
        ASSERT_EQ(go, 1);
        page.leave();
        EXPECT_EQ(screen, c.screen);
        // Clearing go makes the next case's go of 1 come from its own press.
        go = 0;
    }
    Press(0, Esc());
    page.leave();
    EXPECT_EQ(screen, kScreenWrestlers);
}

TEST_F(SelectionTest, NothingButTheRepeatCounterActsInTheFirstTwentyTicks) {
    for (const MenuKeys& keys : {Return(), Right(), Left(), Space()}) {
        page = {};
        page.open(0);
        // Each key, held for kLeaveDelay ticks from opening, leaves picks, focus and the repeat
        // counter as the page opened them.
        Hold(page, keys, kLeaveDelay);
        EXPECT_EQ(page.picks, 0);
        EXPECT_EQ(page.focus, 1);
        EXPECT_EQ(page.repeat.ticks(), 0);
    }
}

TEST_F(SelectionTest, TheCareerPageTakesTheFocusedWrestlerOrEmptiesTheSlot) {
    game = 1;
    playslot = 2;
    player[2] = 0;
    no_wrestlers = 4;
    Open(0);
    // In career mode, opening the page cuts no_wrestlers to one.
    EXPECT_EQ(no_wrestlers, 1);
    // A single Return on a character picks it and leaves at once, storing it in the career slot
    // and in saver.
    Press(5, Return());
    EXPECT_EQ(go, 1);
    EXPECT_EQ(pChar[1], 5);
    EXPECT_EQ(player[2], 5);
    page.leave();
    EXPECT_EQ(screen, kScreenTournament);
    EXPECT_EQ(saver, 5);

    Open(0);
    player[2] = 4;
    // Esc leaves for the career menu and empties the career slot.
    Press(4, Esc());
    page.leave();
    EXPECT_EQ(screen, kScreenCareerMenu);
    EXPECT_EQ(player[2], 0);
    // Put back for later tests, though SetUp clears it as well.
    game = 0;
}

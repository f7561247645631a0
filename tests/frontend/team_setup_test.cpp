/*
 * Tests the team set-up menu. The tests cover how wrestlers are first split between the two sides
 * and that neither side can be left empty. They check that focus wraps over the wrestlers alone
 * and that a tag match leaves only with at most five a side. They also check how the tag control
 * setting is forced or toggled. Open sets the match counts and marks every slot before opening, so
 * the test can see which slots the menu writes.
 */
#include <gtest/gtest.h>

#include "frontend/team_setup.h"
#include "menu_driver.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"

using namespace menu_test;

namespace {

class TeamSetupTest : public ::testing::Test {
protected:
    void Open(int wrestlers, int refs = 1, int teamKind = 1) {
        no_wrestlers = wrestlers;
        no_refs = refs;
        no_plays = wrestlers + refs;
        teams = teamKind;
        // 9 is not a side, so any slot the menu writes, sides 1 and 2 or 0 for a referee, stands
        // out.
        for (int s = 0; s < kSlotEntries; ++s) pTeam[s] = 9;
        menu = {};
        menu.open();
        Settle(menu);
    }
    void Press(int slot, const MenuKeys& keys) {
        menu.focus = slot;
        menu.repeat = {};
        Hold(menu, keys);
    }
    TeamSetupMenu menu;
};

}  // namespace

// Side one gets wrestlers / 2, and side two gets the rest. Five, for example, gives 2 and 3, with
// guy1 at 2 and guy2 at 5. Every referee slot gets 0.
TEST_F(TeamSetupTest, TheFirstHalfOpensOnSideOneAndTheRestOnSideTwo) {
    struct Case {
        int wrestlers, left1, left2, guy1, guy2;
    } cases[] = {{2, 1, 1, 1, 2}, {3, 1, 2, 1, 3}, {4, 2, 2, 2, 4}, {5, 2, 3, 2, 5}, {20, 10, 10, 10, 20}};
    for (const Case& c : cases) {
        Open(c.wrestlers, 2);
        EXPECT_EQ(guysleft1, c.left1) << c.wrestlers;
        EXPECT_EQ(guysleft2, c.left2) << c.wrestlers;
        EXPECT_EQ(guy1, c.guy1) << c.wrestlers;
        EXPECT_EQ(guy2, c.guy2) << c.wrestlers;
        for (int s = c.wrestlers + 1; s <= no_plays; ++s) EXPECT_EQ(pTeam[s], 0) << "referee slot " << s;
    }
}

// With three wrestlers, side one starts with just slot 1, so Right there is refused without
// starting a repeat pause. After slot 2 joins side one, slot 3 is side two's last and stays.
TEST_F(TeamSetupTest, NoSideIsEverLeftEmpty) {
    Open(3);
    Press(1, Right());
    EXPECT_EQ(pTeam[1], 1) << "side 1's only wrestler stays";
    EXPECT_EQ(menu.repeat.ticks(), 0) << "a refused move does not pause";
    Press(2, Left());
    EXPECT_EQ(pTeam[2], 1);
    Press(1, Keys());
    EXPECT_EQ(guysleft1, 2);
    Press(3, Left());
    EXPECT_EQ(pTeam[3], 2) << "side 2's last wrestler stays";

    Open(2);
    for (const MenuKeys& keys : {Left(), Right()})
        for (int s = 1; s <= 2; ++s) Press(s, keys);
    EXPECT_EQ(pTeam[1] * 10 + pTeam[2], 12) << "two wrestlers never change sides";
}

TEST_F(TeamSetupTest, FocusWrapsOverTheWrestlersOnly) {
    Open(4, 3);
    Press(1, Up());
    EXPECT_EQ(menu.focus, 4);
    Press(4, Down());
    EXPECT_EQ(menu.focus, 1);
}

// A tag match of 10 goes, but 11 does not, since that puts six on one side. A match of kind 1 goes
// with 20. Esc returns to the referees screen.
TEST_F(TeamSetupTest, ATagMatchLeavesOnlyWithFiveOrFewerOnEachSide) {
    struct Case {
        int wrestlers, teams, go;
    } cases[] = {{4, 1, 1}, {20, 1, 1}, {10, 2, 1}, {11, 2, 0}, {12, 2, 0}};
    for (const Case& c : cases) {
        Open(c.wrestlers, 1, c.teams);
        Hold(menu, Return());
        EXPECT_EQ(go, c.go) << c.wrestlers << " wrestlers, teams " << c.teams;
        if (go == 1) {
            menu.leave();
            EXPECT_EQ(screen, kScreenMatch);
        }
    }
    Open(4);
    Hold(menu, Esc());
    menu.leave();
    EXPECT_EQ(screen, kScreenReferees);
}

// A match of kind 1 sets the tag control to 1 on opening, and Space leaves it there. A match of
// kind 2 keeps the stored value, and Space toggles it. A 5 set by hand reads back as 0 after one
// idle tick.
TEST_F(TeamSetupTest, TagControlIsForcedOnOutsideTagMatchesAndToggledInThem) {
    optTagControl = 0;
    Open(4, 1, 1);
    EXPECT_EQ(optTagControl, 1);
    Press(1, Space());
    EXPECT_EQ(optTagControl, 1);

    optTagControl = 0;
    Open(4, 1, 2);
    EXPECT_EQ(optTagControl, 0) << "a tag match keeps the stored choice";
    Press(1, Space());
    EXPECT_EQ(optTagControl, 1);
    optTagControl = 5;
    Press(1, Keys());
    EXPECT_EQ(optTagControl, 0);
}

// Without Settle, Right held through the leave delay does nothing, and the next tick moves slot 1
// to side 2.
TEST_F(TeamSetupTest, NavigationWaitsForTheLeaveDelayToo) {
    no_wrestlers = 4;
    no_plays = 5;
    teams = 1;
    menu = {};
    menu.open();
    Hold(menu, Right(), kLeaveDelay);
    EXPECT_EQ(pTeam[1], 1);
    Hold(menu, Right());
    EXPECT_EQ(pTeam[1], 2);
}

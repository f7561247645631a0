/*
 * Tests the roster grid and the copy screen against a folder of wrestler files written afresh by
 * each fixture. GridTest writes a roster, opens the grid and settles it, then drives it one press
 * at a time. Each press sets the focus and clears the repeat first, so every press counts as a new
 * one. CopyTest marks entry 5 as the source and entry 9 as the target. It checks each copy choice
 * byte by byte: the expected file is the target with the source's byte ranges spliced over it.
 */
#include <gtest/gtest.h>

#include <set>

#include "editor_folder.h"
#include "frontend/editor_state.h"
#include "frontend/roster_copy.h"
#include "frontend/roster_grid.h"
#include "menu_driver.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/roster.h"
#include "state/selection_grid.h"
#include "storage/roster_record.h"
#include "storage/wrestler_file.h"

using namespace menu_test;

namespace {

class GridTest : public EditorFolderTest {
protected:
    // Settles after opening so that the first Press is not lost to the opening wait, which
    // KeysWaitTwentyTicksOnOpening checks.
    void Open(int count) {
        WriteRoster(count);
        grid = {};
        grid.open();
        Settle(grid);
    }
    // Clearing the repeat makes the keys count as a new press rather than a held key waiting on
    // its repeat.
    void Press(int cell, const MenuKeys& keys) {
        grid.focus = cell;
        grid.repeat = {};
        Hold(grid, keys);
    }
    RosterGrid grid;
};

}  // namespace

// Twelve entries give thirteen cells: the twelve, then the New cell at 13.
TEST_F(GridTest, OpensOnTheLastEntryTouchedOrTheNewCell) {
    Open(12);
    EXPECT_EQ(no_slots, 13);
    EXPECT_EQ(grid.focus, 13) << "no entry touched yet: the New cell";
    saver = 7;
    grid.open();
    EXPECT_EQ(grid.focus, 7);
}

// Thirty entries make 31 cells, the last being the New cell. Down from 5 to 14 shows a row of nine
// cells. Left from 1, Up from 3 and Down from 28 all leave the grid and come round at the other
// end.
TEST_F(GridTest, DirectionsMoveByCellAndRowAndComeRoundAtTheEnds) {
    Open(30);
    struct Case {
        int from;
        MenuKeys keys;
        int to;
    } cases[] = {
        {1, Left(), 31}, {31, Right(), 1}, {5, Down(), 14}, {14, Up(), 5}, {3, Up(), 31}, {28, Down(), 1},
    };
    for (const Case& c : cases) {
        Press(c.from, c.keys);
        EXPECT_EQ(grid.focus, c.to) << "from " << c.from;
    }
}

// No Settle here, so the held Right and Esc fall inside the opening wait. Focus stays on the New
// cell (five entries, so cell 6) and go stays 0.
TEST_F(GridTest, KeysWaitTwentyTicksOnOpening) {
    WriteRoster(5);
    grid.open();
    Hold(grid, MenuKeys{.right = true, .back = true}, kLeaveDelay);
    EXPECT_EQ(grid.focus, 6);
    EXPECT_EQ(go, 0);
    Hold(grid, Right());
    EXPECT_EQ(grid.focus, 1) << "the first Right counts on tick 21 and wraps from the New cell";
}

// The first Space marks the source, and Space on the same cell clears it. Space on the New cell is
// ignored. Space on a second cell sets the target and go 2, which leads to the copy screen.
TEST_F(GridTest, SpaceOnTwoCellsOpensTheCopyScreenAndTwiceOnOneWithdrawsTheMark) {
    Open(12);
    Press(5, Space());
    EXPECT_EQ(copysource, 5);
    Press(5, Return());
    EXPECT_EQ(go, 0) << "a pending mark holds Return back";
    Press(5, Space());
    EXPECT_EQ(copysource, 0);
    EXPECT_EQ(go, 0);
    Press(5, Space());
    Press(13, Space());
    EXPECT_EQ(copysource, 5) << "Space on the New cell does nothing";
    Press(9, Space());
    EXPECT_EQ(copytarget, 9);
    EXPECT_EQ(go, 2);
    grid.leave();
    EXPECT_EQ(screen, kScreenCopy);
}

// At kCharLimit entries, the New cell sits at kCharLimit + 1 and Return there is refused, while
// the last entry still opens.
TEST_F(GridTest, TheFullCellCannotBeOpened) {
    Open(kCharLimit);
    EXPECT_EQ(grid.focus, kCharLimit + 1);
    Press(kCharLimit + 1, Return());
    EXPECT_EQ(go, 0);
    Press(kCharLimit, Return());
    EXPECT_EQ(go, 1);
}

TEST_F(GridTest, ReturnOnTheNewCellOpensANewWrestler) {
    Open(4);
    // Slot 5 is filled with entry 2's data, so the test shows Return on the New cell resets it to
    // the new wrestler's values.
    StoreEntry(5, FetchEntry(2));   // whatever an earlier unsaved visit left behind
    Press(5, Return());
    grid.leave();
    EXPECT_EQ(screen, kScreenProfile);
    EXPECT_EQ(saver, 5);
    EXPECT_EQ(charName[5], "New Wrestler");
    EXPECT_EQ(charHead1[5], 1);
    EXPECT_EQ(charStandStyle[5], 0) << "no style saved yet";
}

// ---- the copy screen ------------------------------------------------------------------

namespace {

// The parts of a wrestler file, as byte ranges: the name, then the 67 integers.
constexpr std::size_t kNameEnd = 4 + 10;   // "Wrestler n" for n of one digit
// Byte offset of integer k in the file. For example, Int(0) = 14, Int(16) = 78 and Int(67) = 282,
// which is the whole file.
constexpr std::size_t Int(int k) { return kNameEnd + 4 * std::size_t(k); }

// Bytes [from, to) of `source` over `target`.
void Splice(FileBytes& target, const FileBytes& source, std::size_t from, std::size_t to) {
    std::copy(source.begin() + std::ptrdiff_t(from), source.begin() + std::ptrdiff_t(to),
              target.begin() + std::ptrdiff_t(from));
}

// Nine entries, with 5 as the copy source and 9 as the copy target.
class CopyTest : public EditorFolderTest {
protected:
    void SetUp() override {
        EditorFolderTest::SetUp();
        WriteRoster(9);
        copysource = 5;
        copytarget = 9;
        menu = {};
        menu.open();
    }
    CopyMenu menu;
};

}  // namespace

// The integer groups are: profile, 0 to 15 and 61 to 63 (and the name bytes, since its splice
// starts at 0); style, 16 to 38; moves, 39 to 60. Integers 64 to 66 always stay the target's own.
TEST_F(CopyTest, EachChoiceWritesTheTargetWithItsGroupsAndKeepsTheTargetsRecord) {
    const FileBytes source = Bytes(5), target = Bytes(9);
    ASSERT_EQ(source.size(), Int(67));
    ASSERT_EQ(target.size(), Int(67));
    struct Case {
        int choice;
        bool profile, style, moves;
    } cases[] = {{1, true, true, true}, {2, true, false, false}, {3, false, true, true}, {4, false, false, true}};
    for (const Case& c : cases) {
        // Each case rewrites the roster and the marks, so the earlier choice's copy does not carry
        // into the next expected file.
        WriteRoster(9);
        copysource = 5;
        copytarget = 9;
        menu.open();
        Settle(menu);
        menu.focus = c.choice;
        Hold(menu, Return());
        ASSERT_EQ(go, 1);
        menu.leave();
        FileBytes expected = target;
        if (c.profile) {
            Splice(expected, source, 0, Int(16));
            Splice(expected, source, Int(61), Int(64));
        }
        if (c.style) Splice(expected, source, Int(16), Int(39));
        if (c.moves) Splice(expected, source, Int(39), Int(61));
        EXPECT_EQ(Bytes(9), expected) << "choice " << c.choice;
        EXPECT_EQ(Bytes(5), source) << "the source stays as it was";
        EXPECT_EQ(screen, kScreenEditorGrid);
        EXPECT_EQ(saver, 9) << "the grid opens on the target";
        // Both marks are cleared once the copy is done.
        EXPECT_EQ(copysource + copytarget, 0);
    }
}

// Sixty ticks of the same Space do nothing. Only a release followed by a new Space chooses.
TEST_F(CopyTest, TheSpaceStillHeldFromThePasteDoesNotChoose) {
    Hold(menu, Space(), 60);
    EXPECT_EQ(go, 0) << "Space held since the grid";
    Hold(menu, Keys());
    Hold(menu, Space());
    EXPECT_EQ(go, 1) << "a fresh press chooses";
}

TEST_F(CopyTest, EscAndCancelWriteNothing) {
    const FileBytes before = AllFiles();
    Settle(menu);
    Hold(menu, Esc());
    menu.leave();
    EXPECT_EQ(AllFiles(), before);
    EXPECT_EQ(screen, kScreenEditorGrid);

    menu.open();
    Settle(menu);
    Hold(menu, Up());   // from the first choice round to "Cancel"
    EXPECT_EQ(menu.focus, kCopyCancel);
    // The empty hold lets Up go and the repeat run out, so the Return that follows lands as a
    // fresh press.
    Hold(menu, Keys(), kRepeatTicks);
    Hold(menu, Return());
    menu.leave();
    EXPECT_EQ(AllFiles(), before);
    EXPECT_EQ(saver, 9);
}

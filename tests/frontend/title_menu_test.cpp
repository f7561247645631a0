#include <gtest/gtest.h>

#include <vector>

#include "frontend/title_menu.h"
#include "menu_driver.h"
#include "platform/files.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/folders.h"
#include "storage/save_failure.h"
#include "support/test_support.h"

using namespace menu_test;

namespace {
TitleMenu Fresh() {
    TitleMenu menu;
    go = 0;
    gotim = 0;
    return menu;
}
}  // namespace

TEST(TitleMenu, FocusMovesEveryTenTicksAndWrapsRound) {
    TitleMenu menu = Fresh();
    Hold(menu, Up());
    EXPECT_EQ(menu.focus, 1);
    Hold(menu, Up(), 9);
    EXPECT_EQ(menu.focus, 1) << "held Up waits for the repeat counter";
    Hold(menu, Up());
    EXPECT_EQ(menu.focus, 5) << "Up on Tournament goes to Quit";
    Hold(menu, Keys(), 10);
    Hold(menu, Down());
    EXPECT_EQ(menu.focus, 1) << "Down on Quit goes to Tournament";
    MenuKeys both;
    both.up = both.down = true;
    Hold(menu, Keys(), 10);
    Hold(menu, both);
    EXPECT_EQ(menu.focus, 1) << "Up and Down together cancel out";
}

// The frame timer hands a late frame several ticks at once (up to kMaxTicksPerWait), and
// the keys are read at the frame's end. A press whose reads span less than the repeat
// steps once, however the ticks come; a key held down steps every kRepeatTicks of them.
TEST(TitleMenu, APressStepsOnceAndAHeldKeyRepeatsAtItsPaceHoweverTheFramesCome) {
    struct Case {
        const char* what;
        int ticksPerFrame, framesSeenDown;
        int steps;
    } cases[] = {
        {"a press seen by ten frames of one tick", 1, 10, 1},
        {"a press seen by five frames of two ticks", 2, 5, 1},
        {"a press seen by four frames of three ticks", 3, 4, 1},
        {"a press seen by three late frames", plat::kMaxTicksPerWait, 3, 1},
        {"a key held through 100 frames of one tick", 1, 100, 10},
        {"a key held through 25 late frames", plat::kMaxTicksPerWait, 25, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TitleMenu menu = Fresh();
        menu.focus = 2;
        Settle(menu);
        // Counts the ticks on which the focus moves, wherever the wrap takes it.
        struct Counting {
            TitleMenu& menu;
            int ticks = 0;
            std::vector<int> stepTicks = {};
            void tick(const MenuKeys& keys) {
                ++ticks;
                const int focus = menu.focus;
                menu.tick(keys);
                if (menu.focus != focus) stepTicks.push_back(ticks);
            }
        } counting{menu};
        MenuKeys before;
        Frames(counting, before, Down(), c.framesSeenDown, c.ticksPerFrame);
        Frames(counting, before, Keys(), 30, c.ticksPerFrame);
        ASSERT_EQ(int(counting.stepTicks.size()), c.steps);
        EXPECT_EQ(counting.stepTicks.front(), c.ticksPerFrame) << "a press acts on its frame's last tick";
        for (std::size_t n = 1; n < counting.stepTicks.size(); ++n)
            EXPECT_EQ(counting.stepTicks[n] - counting.stepTicks[n - 1], kRepeatTicks) << "step " << n;
    }
}

TEST(TitleMenu, EachEntryLeadsToItsScreenAndRoad) {
    struct Case {
        int focus, screen, game;
    } cases[] = {{1, kScreenCareerMenu, 1},
                 {2, kScreenMatchSetup, 0},
                 {3, kScreenEditorGrid, 0},
                 {4, kScreenOptions, 7},
                 {5, kScreenEnding, 7}};
    for (const Case& c : cases) {
        TitleMenu menu = Fresh();
        game = 7;   // left alone by the entries that do not choose a road
        menu.focus = c.focus;
        Settle(menu);
        EXPECT_EQ(go, 0);
        Hold(menu, Return());
        ASSERT_EQ(go, 1);
        menu.leave();
        EXPECT_EQ(screen, c.screen) << c.focus;
        EXPECT_EQ(game, c.game) << c.focus;
    }
}

TEST(TitleMenu, EscLeavesForTheExitScreenAfterTheDelayButReturnWins) {
    TitleMenu menu = Fresh();
    Hold(menu, Esc(), kLeaveDelay);
    EXPECT_EQ(go, 0) << "a key held from the screen before counts only after 20 ticks";
    Hold(menu, Esc());
    EXPECT_EQ(go, -1);
    menu.leave();
    EXPECT_EQ(screen, kScreenEnding);

    menu = Fresh();
    MenuKeys both;
    both.back = both.proceed = true;
    Settle(menu);
    Hold(menu, both);
    EXPECT_EQ(go, 1);
}

TEST(TitleMenu, CtrlRResetsTheCareerAndWritesItAtOnce) {
    testing_support::TempFolder folder;
    appSupport = folder.path();
    no_chars = 30;
    champWorld = champInter = champTag1 = champTag2 = 17;
    for (int s = 1; s <= kCareerSlots; ++s) stage[s] = route[s] = player[s] = score[s] = 4;
    completed = 1;
    TitleMenu menu = Fresh();
    MenuKeys reset;
    reset.resetPair = true;
    Hold(menu, reset);
    EXPECT_EQ(champWorld, 3);
    EXPECT_EQ(champInter, 5);
    EXPECT_EQ(champTag1, 8);
    EXPECT_EQ(champTag2, 9);
    for (int s = 1; s <= kCareerSlots; ++s) {
        EXPECT_EQ(stage[s] + route[s] + player[s] + score[s], 0) << "slot " << s;
    }
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(no_chars, 30) << "the roster stays";
    EXPECT_EQ(plat::fileType(folder.path() + "data.dat"), plat::FileType::File);
    EXPECT_EQ(menu.repeat.ticks(), 20);
}

TEST(TitleMenu, TheResetActsOncePerPressOfThePairHoweverLongItIsHeld) {
    testing_support::TempFolder folder;
    appSupport = folder.path();
    TitleMenu menu = Fresh();
    MenuKeys reset;
    reset.resetPair = true;
    Hold(menu, reset);
    EXPECT_EQ(player[1], 0);
    player[1] = 6;   // a career started since
    Hold(menu, reset, 100);
    EXPECT_EQ(player[1], 6) << "the pair still held does nothing more";
    Hold(menu, Keys());
    Hold(menu, reset);
    EXPECT_EQ(player[1], 0) << "let go and pressed anew, it acts again";
    player[1] = 6;
    Hold(menu, Keys());
    Hold(menu, reset);
    EXPECT_EQ(player[1], 6) << "but not within the pause after the last reset";
    Hold(menu, reset, 30);
    EXPECT_EQ(player[1], 0) << "held on, it acts once the pause is over";
}

// The start's notices take their turns only while the foot of the title is theirs: under a
// failed save's notice, which covers it until a key puts it away, they wait, so that none
// takes its turn unseen; once it is put away, they go on in turn.
TEST(TitleMenu, TheStartsNoticesWaitUnderAFailedSavesNotice) {
    TitleMenu menu = Fresh();
    menu.notices = {{FolderNoticeKind::HeldFiles, 0}, {FolderNoticeKind::OpenFolder, 0}};
    NoteSaveFailure({SaveWhat::Settings, "/home/player/Kestrova/config.dat", "The disk is full"});
    const int turn = 8 * frate;   // each notice's
    Hold(menu, Keys(), turn + turn / 2);
    EXPECT_EQ(menu.noticeTicks, 0);
    EXPECT_EQ(menu.noticeTurn(), 0u) << "the first still waits for its turn";
    SaveFailureShown();
    Hold(menu, Keys(), turn);
    EXPECT_EQ(menu.noticeTurn(), 1u) << "the next takes its turn once the first has had its own";
}

// A notice longer than the room under the title's menu takes a turn a page, its headline
// counting the pages among the turns; left before its last page had its turn, it shows
// again on the next title, and once every page had one, never again.
TEST(TitleMenu, ALongNoticeTakesATurnAPageAndIsShownToItsEnd) {
    unusableUserFolder = "/home/player/.local/share/Kestrova/";
    unusableUserFolderWhy = "cannot be opened or made (Permission denied)";
    foreignUserFolder = {"/home/player/.local/share/", "somebody", true, "/home/player/.local", false};
    const std::vector<NoticeTurn> turns = FolderNoticeTurns(FolderNoticesDue());
    ASSERT_GE(turns.size(), 2u) << "five lines take more than one page";
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].kind, FolderNoticeKind::UnusableFolder);
        EXPECT_EQ(turns[i].page, i);
    }
    const int turn = 8 * frate;
    const struct {
        const char* what;
        int ticks;
        bool dueAfter;
    } cases[] = {
        {"left on its first page", turn / 2, true},
        {"left on its last page", int(turns.size() - 1) * turn + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TitleMenu menu = Fresh();
        menu.notices = turns;
        Hold(menu, Keys(), c.ticks);
        EXPECT_EQ(menu.noticeTurn(), std::size_t(c.ticks / turn));
        menu.leave();
        EXPECT_EQ(!FolderNoticesDue().empty(), c.dueAfter);
    }
    unusableUserFolder.clear();
    unusableUserFolderWhy.clear();
    foreignUserFolder = {};
}

// The tournament browser: entry and its save, the strip's scroll and glide, the run's
// restart, expert mode, and Play.
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "career/stage_table.h"
#include "career/tournament_browser.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/match_settings.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/slot_figure.h"

using TournamentBrowserTest = CareerTest;

namespace {
// One frame: the keys of its ticks, then the drawing that sets the strip's target.
void Frame(TournamentBrowser& b, const CareerKeys& keys = {}) {
    // The tick reads the target left by the previous frame's drawing, so the target has to be set
    // after the tick, not before.
    b.tick(keys);
    b.target = StripTarget(stage[playslot]);
}
}  // namespace

TEST_F(TournamentBrowserTest, EnteringStartsANewRunWhenThereIsNoneAndSavesAtOnce) {
    struct Case {
        int stage, route, score;
        int wantStage, wantRoute, wantScore;
    } cases[] = {{0, 0, 5, 1, 1, 0}, {1, 0, 5, 1, 1, 0}, {9, 0, 5, 9, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        playslot = 2;
        player[2] = 14, stage[2] = c.stage, route[2] = c.route, score[2] = c.score;
        TournamentBrowser b;
        ASSERT_TRUE(b.open());
        EXPECT_EQ(stage[2], c.wantStage);
        EXPECT_EQ(route[2], c.wantRoute);
        EXPECT_EQ(score[2], c.wantScore);
        // For slot 2 the stage, route, wrestler and score sit at indices 6, 9, 12 and 15; slot 1's
        // sit one lower, as the later tests read 5 and 11.
        const std::vector<int> stored = StoredProgress();
        ASSERT_EQ(stored.size(), 18u);
        EXPECT_EQ(stored[6], c.wantStage);
        EXPECT_EQ(stored[9], c.wantRoute);
        EXPECT_EQ(stored[12], 14);
        EXPECT_EQ(stored[15], c.wantScore);
    }
}

// With saver 0, opening fails and nothing is stored; a saved entry is taken only while creatingFor
// names the slot, and taking it clears creatingFor.
TEST_F(TournamentBrowserTest, AnEmptySlotTakesTheWrestlerJustMadeOrGoesBack) {
    TournamentBrowser b;
    saver = 0;
    EXPECT_FALSE(b.open()) << "nobody to play with";
    EXPECT_TRUE(StoredProgress().empty()) << "and nothing saved";
    no_chars = kRoster + 1;   // the editor's save added the new entry
    saver = kRoster + 1;
    EXPECT_FALSE(b.open()) << "an entry saved in the editor for no slot in particular";
    creatingFor = 1;
    ASSERT_TRUE(b.open());
    EXPECT_EQ(creatingFor, 0);
    EXPECT_EQ(player[1], kRoster + 1);
    EXPECT_EQ(StoredProgress().at(11), kRoster + 1);
}

// Rounds 1 and 48 start at the strip's ends and need no glide; 12 and 20 start at an offset and
// rest only on their thirtieth frame.
TEST_F(TournamentBrowserTest, TheStripGlidesToTheRoundAndScrollsUnderLeftAndRight) {
    // The first tick comes before any drawing: the strip already stands by the round.
    struct Case {
        int round, first, restsAt, ticks;
    } cases[] = {{1, kStripStart, kStripStart, 0},
                 {12, 0, 150, 30},
                 {20, -400, -250, 30},
                 {48, kStripEnd, kStripEnd, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        player[1] = 3, stage[1] = c.round;
        TournamentBrowser b;
        ASSERT_TRUE(b.open());
        // This first tick comes before any Frame has set a target.
        b.tick({});
        EXPECT_EQ(b.offset, c.first);
        // RoundX gives the round's screen x for an offset, which must lie within 0 to 800.
        const int x = RoundX(b.offset, c.round);
        EXPECT_TRUE(x >= 0 && x < 800) << "the round is on screen from the first frame: x " << x;
        for (int t = 1; t < c.ticks; ++t) Frame(b);
        if (c.ticks > 0) {
            EXPECT_NE(b.offset, c.restsAt);
        }
        Frame(b);
        EXPECT_EQ(b.offset, c.restsAt);
        Frame(b);
        EXPECT_EQ(b.offset, c.restsAt) << "and stays";
    }
    player[1] = 3, stage[1] = 20;
    TournamentBrowser b;
    ASSERT_TRUE(b.open());
    Frame(b);
    for (int t = 0; t < 30; ++t) Frame(b);
    const int rest = b.offset;
    // Ten frames of right move the strip by 100, 10 per frame; after kBrowsePause it glides back 5
    // per frame, so rest - 100 becomes rest - 95.
    for (int t = 0; t < 10; ++t) Frame(b, Press(&MenuKeys::right));
    EXPECT_EQ(b.offset, rest - 100);
    for (int t = 1; t < kBrowsePause; ++t) Frame(b);
    EXPECT_EQ(b.offset, rest - 100) << "the strip waits a second after browsing";
    Frame(b);
    EXPECT_EQ(b.offset, rest - 95);
    // 300 frames of left would overshoot, so the offset stops at kStripStart.
    for (int t = 0; t < 300; ++t) Frame(b, Press(&MenuKeys::left));
    EXPECT_EQ(b.offset, kStripStart);
}

// Restart changes stage, route and score in memory only, so the stored stage stays 30 until the
// next save; expert toggles on the tenth frame of E in a row.
TEST_F(TournamentBrowserTest, BackspaceRestartsTheRunAndEToggleExpertMode) {
    player[1] = 3, stage[1] = 30, route[1] = 0, score[1] = 40;
    TournamentBrowser b;
    ASSERT_TRUE(b.open());
    Frame(b, Erase());
    EXPECT_EQ(stage[1], 30) << "Delete does not restart a run";
    Frame(b, Restart());
    EXPECT_EQ(stage[1], 1);
    EXPECT_EQ(route[1], 1);
    EXPECT_EQ(score[1], 0);
    EXPECT_EQ(StoredProgress().at(5), 30) << "the restart reaches the file with the next save";
    Frame(b, Expert());
    EXPECT_EQ(expert, 0) << "the repeat counter holds after Backspace";
    for (int t = 0; t < 9; ++t) Frame(b, Expert());
    EXPECT_EQ(expert, 1);
    EXPECT_EQ(optDifficulty, 4);
    for (int t = 0; t < 10; ++t) Frame(b, Expert());
    EXPECT_EQ(expert, 0);
}

// Holding proceed for kLeaveDelay frames leaves go at 0, and the next frame sets it; leave then
// applies round 47, whose match type is 3.
TEST_F(TournamentBrowserTest, PlayAppliesTheRoundAndStartsTheMatch) {
    player[1] = 3, stage[1] = 47;
    TournamentBrowser b;
    ASSERT_TRUE(b.open());
    for (int t = 0; t < kLeaveDelay; ++t) Frame(b, Press(&MenuKeys::proceed));
    EXPECT_EQ(go, 0);
    Frame(b, Press(&MenuKeys::proceed));
    ASSERT_EQ(go, 1);
    b.leave();
    EXPECT_EQ(screen, kScreenMatch);
    EXPECT_EQ(pChar[1], 3);
    EXPECT_EQ(matchtype, 3);
    EXPECT_EQ(finalStarted, 0);

    stage[1] = kFinalRound;
    ASSERT_TRUE(b.open());
    for (int t = 0; t <= kLeaveDelay; ++t) Frame(b, Press(&MenuKeys::proceed));
    b.leave();
    EXPECT_EQ(finalStarted, 1) << "the final is under way";

    // Opening again clears finalStarted, and leaving with back goes to the career menu instead of
    // the match.
    ASSERT_TRUE(b.open());
    EXPECT_EQ(finalStarted, 0);
    for (int t = 0; t <= kLeaveDelay; ++t) Frame(b, Press(&MenuKeys::back));
    b.leave();
    EXPECT_EQ(screen, kScreenCareerMenu);
}

TEST_F(TournamentBrowserTest, ALostRoundIsOfferedAgainAndTheEndsOfTheTableWrap) {
    player[1] = 3, stage[1] = 12, route[1] = 0;
    TournamentBrowser b;
    ASSERT_TRUE(b.open());
    Frame(b);
    EXPECT_EQ(stage[1], 12);
    EXPECT_EQ(route[1], 0) << "until the first frame shows the round";
    // Stage 49 lies past the table, so the next frame wraps it to round 1 with route 1.
    stage[1] = 49;
    Frame(b);
    EXPECT_EQ(stage[1], 1);
    EXPECT_EQ(route[1], 1);
}

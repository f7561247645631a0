// A career played round by round on the browser, each round decided the way the match
// decides it when it leaves, with data.dat read back after every round; a restart in
// the middle; the won final's way to the end credits; slots stored out of range.
#include <gtest/gtest.h>

#include <string>

#include "app/screen_table.h"
#include "career/career_fixture.h"
#include "career/career_menu.h"
#include "career/career_slots.h"
#include "career/stage_table.h"
#include "career/tournament_browser.h"
#include "frontend/credits.h"
#include "frontend/title_menu.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "platform/files.h"
#include "shell/dispatcher.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"

namespace {
constexpr int kCareerWrestler = 5;
// data.dat fields: no_chars, four champions, then stage, route, player and score of the
// three slots, then completed.
constexpr int kStoredWorldChampion = 1, kStoredStage1 = 5, kStoredRoute1 = 8, kStoredPlayer1 = 11;

// The browser from entry to Play, as the player would: the strip shows, Return.
void PlayFromTheBrowser() {
    TournamentBrowser b;
    ASSERT_TRUE(b.open());
    for (int t = 0; t <= kLeaveDelay; ++t) b.tick(Press(&MenuKeys::proceed));
    ASSERT_EQ(go, 1);
    b.leave();
    ASSERT_EQ(screen, kScreenMatch);
}

// The end of the round's match, its winner chosen by the test: the career wrestler's
// side, or the last wrestler, who is always on the other side.
void DecideRound(bool won) {
    if (teams == 0)
        for (int i = 1; i <= no_plays; ++i) pTeam[i] = i;
    winner = won ? 1 : no_wrestlers;
    SettleCareerRound();
    ChooseNextScreen();
    SaveProgress();
}
}  // namespace

class CareerRun : public CareerTest {
protected:
    void PlayRound(int round, bool won) {
        SCOPED_TRACE("round " + std::to_string(round) + (won ? " won" : " lost"));
        ASSERT_EQ(stage[1], round);
        PlayFromTheBrowser();
        DecideRound(won);
        const std::vector<int> stored = StoredProgress();
        ASSERT_EQ(stored.size(), 18u);
        EXPECT_EQ(stored[kStoredPlayer1], kCareerWrestler);
        const int next = won ? (round == kFinalRound ? 1 : round + 1) : round;
        EXPECT_EQ(stored[kStoredStage1], next);
        EXPECT_EQ(stored[kStoredRoute1], won ? 1 : 0);
        if (round < kFinalRound || !won) {
            EXPECT_EQ(screen, kScreenTournament);
        }
    }

    // Memory as a new start of the program finds it, then the stored files.
    void Restart() {
        for (int s = 1; s <= kCareerSlots; ++s) player[s] = stage[s] = route[s] = 99;
        testing::internal::CaptureStderr();
        LoadConfig();
        testing::internal::GetCapturedStderr();   // no settings files in this folder
    }
};

TEST_F(CareerRun, FromRoundOneThroughALossATitleMatchAndTheFinalToTheCredits) {
    player[1] = kCareerWrestler;
    PlayRound(1, true);
    PlayRound(2, false);
    PlayRound(2, true);
    for (int round = 3; round <= 36; ++round) PlayRound(round, true);   // the team rounds 12 and 36
    PlayRound(37, false);
    EXPECT_EQ(champWorld, 3) << "a lost round 37 makes character 3 World champion";
    EXPECT_EQ(StoredProgress()[kStoredWorldChampion], 3);

    Restart();
    EXPECT_EQ(stage[1], 37) << "the restart resumes at the round it left";
    EXPECT_EQ(player[1], kCareerWrestler);
    EXPECT_EQ(CareerSlotLine(1), "1. Wrestler 5 (Round 37)");
    for (int round = 37; round < kFinalRound; ++round) PlayRound(round, true);

    PlayRound(kFinalRound, false);
    EXPECT_EQ(stage[1], kFinalRound) << "a lost final is offered again";
    PlayRound(kFinalRound, true);
    EXPECT_EQ(screen, kScreenEnding);
    ExitScreen();
    EXPECT_EQ(screen, kScreenCredits) << "the won final goes by way of the end credits";
    EXPECT_FALSE(CareerFinalJustWon()) << "once only";
}

TEST_F(CareerRun, ALostFirstRoundEmptiesTheSlot) {
    player[1] = kCareerWrestler;
    PlayFromTheBrowser();
    DecideRound(false);
    EXPECT_EQ(screen, kScreenCareerMenu);
    EXPECT_EQ(StoredProgress()[kStoredPlayer1], 0);
}

TEST_F(CareerRun, OnlyTheFinalJustWonLeadsToTheCredits) {
    struct Case {
        const char* what;
        int started, road, round;
        bool credits;
    } cases[] = {
        {"the final won", 1, 1, 1, true},
        {"the title menu's Quit after an exhibition", 1, 0, 1, false},
        {"no final under way", 0, 1, 1, false},
        {"the final lost", 1, 1, kFinalRound, false},
    };
    for (const Case& c : cases) {
        player[1] = kCareerWrestler;
        finalStarted = c.started;
        game = c.road;
        stage[1] = c.round;
        EXPECT_EQ(CareerFinalJustWon(), c.credits) << c.what;
    }
    // The title menu between the final and its Quit: the credits are not shown again.
    player[1] = kCareerWrestler, stage[1] = 1, game = 1, finalStarted = 1;
    ASSERT_TRUE(SaveProgress());
    TitleMenu title;
    testing::internal::CaptureStderr();
    title.open();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(CareerFinalJustWon());
    EXPECT_EQ(GameScreens()[kScreenEnding], &ExitScreen);
    EXPECT_EQ(GameScreens()[kScreenCredits], &Credits);
}

TEST_F(CareerRun, ASlotStoredOutOfRangeOpensEmptyAndTheFileIsLeftAlone) {
    struct Case {
        const char* what;
        int wrestler, round, road;
    } cases[] = {
        {"a wrestler beyond the roster", kRoster + 1, 5, 1},
        {"a wrestler below 0", -3, 5, 1},
        {"a round past the final", 7, 49, 1},
        {"a round below 0", 7, -1, 1},
        {"a route that is neither won nor lost", 7, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        no_chars = kRoster;
        player[1] = 4, stage[1] = 12, route[1] = 1;
        player[2] = c.wrestler, stage[2] = c.round, route[2] = c.road, score[2] = 8;
        ASSERT_TRUE(SaveProgress());
        std::vector<std::uint8_t> before;
        ASSERT_TRUE(plat::readWholeFile(folder_.path() + "data.dat", before));
        testing::internal::CaptureStderr();
        LoadProgress();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("career slot 2"), std::string::npos) << said;
        EXPECT_NE(said.find("data.dat"), std::string::npos) << said;
        EXPECT_EQ(player[2], 0);
        EXPECT_EQ(stage[2], 1);
        EXPECT_EQ(route[2], 1);
        EXPECT_EQ(score[2], 0);
        EXPECT_EQ(CareerSlotLine(2), "2. EMPTY");
        EXPECT_EQ(player[1], 4) << "the other slots are as stored";
        EXPECT_EQ(stage[1], 12);
        std::vector<std::uint8_t> after;
        ASSERT_TRUE(plat::readWholeFile(folder_.path() + "data.dat", after));
        EXPECT_EQ(after, before) << "nothing is written until the player saves";
    }
    // A slot as a reset leaves it (round 0, route 0) is a usable empty slot.
    player[3] = 0, stage[3] = 0, route[3] = 0;
    ASSERT_TRUE(SaveProgress());
    testing::internal::CaptureStderr();
    LoadProgress();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(stage[3], 0);
}

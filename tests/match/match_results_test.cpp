// Leaving a match: every participant's result in the roster and its file, the career
// round settled, the next screen, and what leaving puts back for the next match.
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_media.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/weapons.h"
#include "storage/wrestler_file.h"
#include <algorithm>
#include <climits>


namespace {

// A character's popularity and win, loss and draw counts, taken together so one snapshot before
// the results can be compared with one after.
struct Record {
    int pop, win, lose, draw;
};

Record recordOf(int c) { return {charPop[c], charWin[c], charLose[c], charDraw[c]}; }

}  // namespace

class MatchResults : public MatchTest {
protected:
    // Each test starts from the roster as the files hold it, and the cases reload it again after
    // saving.
    void SetUp() override {
        MatchTest::SetUp();
        Load();
    }
};

TEST_F(MatchResults, EveryParticipantsResultGoesIntoTheRosterAndItsFile) {
    struct Case {
        const char* what;
        int teamsSetting;
        int winnerSlot;
        int startPop;
        // Slots 1..4 wrestlers (teams: 1, 1, 2, 2), 5 the referee (team 0), 6 a manager
        // of slot 1; the change to each slot's record: +1 win, -1 loss, 0 draw.
        int want[6];
    };
    const Case cases[] = {
        {"left before the bell: everyone draws", 0, 0, 50, {0, 0, 0, 0, 0, 0}},
        {"a singles winner; the referee and the manager lose", 0, 3, 50, {-1, -1, 1, -1, -1, -1}},
        {"a team wins; its manager with it", 1, 2, 50, {1, 1, -1, -1, -1, 1}},
        {"popularity stays within 0..100", 0, 1, 100, {1, -1, -1, -1, -1, -1}},
        {"popularity stays within 0..100 at the bottom", 0, 1, 0, {1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        Card(4, 1);
        no_plays = 6;
        pChar[6] = 30;
        pManaging[6] = 1;
        teams = c.teamsSetting;
        for (int s = 1; s <= 6; ++s) pTeam[s] = teams == 0 ? s : s <= 2 ? 1 : s <= 4 ? 2 : 0;
        if (teams == 1) pTeam[6] = 1;
        Record before[7];
        for (int s = 1; s <= 6; ++s) {
            // Setting popularity before the snapshot lets the clamp at 669 be tested from both
            // ends. From 100, a win stays at 100. From 0, a loss stays at 0.
            charPop[pChar[s]] = c.startPop;
            before[s] = recordOf(pChar[s]);
        }
        winner = c.winnerSlot;
        RecordRosterResults();
        SaveMatchResults();
        // Reloading means the checks below see what SaveMatchResults wrote, not just what
        // RecordRosterResults changed in memory.
        Load();   // what the files now hold
        for (int s = 1; s <= 6; ++s) {
            SCOPED_TRACE(s);
            const Record after = recordOf(pChar[s]);
            const int w = c.want[s - 1];
            // With winner 0 every participant gets a draw and no win or loss, whatever want says.
            // Popularity then stays at startPop.
            EXPECT_EQ(after.win - before[s].win, winner > 0 && w == 1 ? 1 : 0);
            EXPECT_EQ(after.lose - before[s].lose, winner > 0 && w == -1 ? 1 : 0);
            EXPECT_EQ(after.draw - before[s].draw, winner == 0 ? 1 : 0);
            const int pop = winner == 0 ? c.startPop : std::clamp(c.startPop + w, 0, 100);
            EXPECT_EQ(after.pop, pop);
        }
    }
}

TEST_F(MatchResults, ACharacterInTwoSlotsIsCountedTwice) {
    Card(2, 1);
    // Character 2 fills slot 2 and slot 3. When slot 1 wins, each of those slots records a loss
    // for it, so charLose rises by 2.
    pChar[3] = 2;   // wrestles and referees
    const Record before = recordOf(2);
    winner = 1;
    RecordRosterResults();
    EXPECT_EQ(charLose[2] - before.lose, 2);
}

TEST_F(MatchResults, CountsAtTheLargestIntStayThereAndAreSavedSo) {
    Card(2, 1);
    for (const int c : {pChar[1], pChar[2], pChar[3]}) charWin[c] = charLose[c] = charDraw[c] = INT_MAX;
    // A win is recorded first and then a draw, both on counts already at INT_MAX. The expectations
    // require each count to stay at INT_MAX in memory and in the saved files.
    for (const int w : {1, 0}) {
        SCOPED_TRACE(w == 0 ? "a draw" : "a win");
        winner = w;
        RecordRosterResults();
        SaveMatchResults();
        Load();   // what the files now hold
        for (const int c : {pChar[1], pChar[2], pChar[3]}) {
            EXPECT_EQ(charWin[c], INT_MAX);
            EXPECT_EQ(charLose[c], INT_MAX);
            EXPECT_EQ(charDraw[c], INT_MAX);
        }
    }
}

TEST_F(MatchResults, TheCareerRoundIsSettledAndTheNextScreenChosen) {
    struct Case {
        const char* what;
        int round, fate, winnerSlot;
        int wantStage, wantRoute, wantPlayer, wantScreen;
    };
    const Case cases[] = {
        {"a won round advances", 5, 0, 1, 6, 1, 7, kScreenTournament},
        {"a lost round stays", 5, 0, 2, 5, 0, 7, kScreenTournament},
        {"scripted as lost, though won", 5, -1, 1, 5, 0, 7, kScreenTournament},
        {"scripted as won, though nobody won", 5, 1, 0, 6, 1, 7, kScreenTournament},
        {"the first round lost empties the slot", 1, 0, 0, 1, 1, 0, kScreenCareerMenu},
        {"the final won starts over, through the exit screen", 48, 0, 1, 1, 1, 7, kScreenEnding},
        {"the final counted as won but lost on the mat", 48, 1, 2, 48, 1, 7, kScreenTournament},
        {"the final lost", 48, 0, 2, 48, 0, 7, kScreenTournament},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // game 1 is a career, and playslot 2 makes stage, route and player index 2 the ones
        // settled. destiny carries the case's fate: -1 counts the round as lost even when won, and
        // 1 counts it as won even when nobody won.
        game = 1;
        playslot = 2;
        stage[2] = c.round;
        route[2] = 1;
        player[2] = 7;
        score[2] = 3;
        destiny = c.fate;
        Card(2, 1);
        winner = c.winnerSlot;
        SettleCareerRound();
        ChooseNextScreen();
        EXPECT_EQ(stage[2], c.wantStage);
        EXPECT_EQ(route[2], c.wantRoute);
        EXPECT_EQ(player[2], c.wantPlayer);
        EXPECT_EQ(screen, c.wantScreen);
    }
}

TEST_F(MatchResults, LosingRound37CrownsCharacter3AndAnExhibitionGoesBackToTheTitleMenu) {
    game = 1;
    playslot = 1;
    stage[1] = 37;
    destiny = 0;
    champWorld = 2;
    winner = 2;
    // Losing round 37 to slot 2 while champWorld is 2 makes champWorld 3. With game 0 the same
    // loss leaves it at 2 and the next screen is the titles.
    SettleCareerRound();
    EXPECT_EQ(champWorld, 3);

    game = 0;
    champWorld = 2;
    SettleCareerRound();
    ChooseNextScreen();
    EXPECT_EQ(champWorld, 2);
    EXPECT_EQ(screen, kScreenTitles);
}

TEST_F(MatchResults, LeavingPutsBackWhatTheMatchChangedForTheNext) {
    no_items = 7;
    no_weaps = 9;
    blasttim = 4;
    // blasttim is 4 when ResetLeftoverMatchState runs and is zeroed afterwards. LeaveMatch is
    // expected to bring it back to 4 and to set the item and weapon counts to 4, whatever they
    // were.
    ResetLeftoverMatchState();
    blasttim = 0;   // the blast went off
    winner = 0;
    LeaveMatch();
    EXPECT_EQ(blasttim, 4);
    EXPECT_EQ(no_items, 4);
    EXPECT_EQ(no_weaps, 4);
    EXPECT_EQ(KeptMatchMediaCount(), 0);
    EXPECT_EQ(screen, kScreenTitles);
}

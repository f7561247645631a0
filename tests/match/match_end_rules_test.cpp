// When a match ends and who wins: the time limit, a fall, an elimination, a
// disqualification, a tag team's legal man, and what WinMatch leaves behind. Each from
// a small fixture of slots with the falls already scored.
#include <gtest/gtest.h>

#include "anim/referee_decisions.h"
#include "combat/referee_calls.h"
#include "match/match_end_rules.h"
#include "state/anim_numbers.h"
#include "state/career_state.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/slot_control.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

// Four wrestlers 1..4 and a referee 5.
constexpr int kRef = 5;

// Each SetUp builds fresh arrays with four wrestlers and referee 5. Every slot is in the match,
// inside the ring, on a team of its own and at attitude 5, so that a 0 later shows WinMatch ran.
class EndRules : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        CreateTeamArrays();
        CreateMatchStateArrays();
        no_plays = 5;
        no_wrestlers = 4;
        // The rules run while matchstate is 1; the tests read 2 as the match over.
        matchstate = 1;
        matchtype = kTypeFirstFall;
        teams = 0;
        timelim = 0;
        rMins = rSecs = 0;
        winner = leader = guysleft = 0;
        dqs = 0;
        champLine = kNoTitle;
        game = 0;
        optTagControl = 0;
        for (int s = 1; s <= 5; ++s) {
            pTeam[s] = s;
            pChar[s] = 20 + s;
            pMatchState[s] = 1;
            pInside[s] = 1;
            pWalkAtt[s] = 5;
        }
        pJob[kRef] = kJobReferee;
        // The referee belongs to no side, so no team rule counts him.
        pTeam[kRef] = 0;
    }
    // Runs the rules for each slot in order and stops as soon as the match leaves state 1, so
    // slots after the one that ended it are not visited.
    void pass() {
        for (int s = 1; s <= no_plays && matchstate == 1; ++s) MatchEndRules(s);
    }
    // Slots 1 and 2 form side 1 and slots 3 and 4 form side 2, two men each; kind picks the sort
    // of teams.
    void teamsOfTwo(int kind) {
        teams = kind;
        pTeam[1] = pTeam[2] = 1;
        pTeam[3] = pTeam[4] = 2;
        tmGuys[1] = tmGuys[2] = 2;
    }
};

}  // namespace

TEST_F(EndRules, AFirstFallWinsInTheScorersPass) {
    pass();
    EXPECT_EQ(matchstate, 1);
    pFallsFor[3] = 1;
    pFallsAgainst[2] = 1;
    // The fall is on the books, but slots 1 and 2 are not its scorer, so the match goes on until
    // slot 3's own call.
    MatchEndRules(1);
    MatchEndRules(2);
    EXPECT_EQ(matchstate, 1) << "not before the scorer's own pass";
    MatchEndRules(3);
    EXPECT_EQ(matchstate, 2);
    EXPECT_EQ(winner, 3);
    // All five slots, the referee included, go to attitude 0.
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(pWalkAtt[s], 0);
}

TEST_F(EndRules, TwoFallsAreNeededInABestOfThree) {
    matchtype = kTypeTwoFalls;
    pFallsFor[2] = 1;
    pass();
    // One fall of the two is not yet a win.
    EXPECT_EQ(matchstate, 1);
    pFallsFor[2] = 2;
    pass();
    EXPECT_EQ(winner, 2);
}

TEST_F(EndRules, AnEliminationTakesOutWhoeverLostAFallAndTheLastManWins) {
    matchtype = kTypeElimination;
    pFallsAgainst[1] = pFallsAgainst[3] = 1;
    pass();
    // Each man with a fall against him is out (state 2), leaving 2 and 4.
    EXPECT_EQ(pMatchState[1], 2);
    EXPECT_EQ(pMatchState[3], 2);
    EXPECT_EQ(guysleft, 2);
    EXPECT_EQ(matchstate, 1);
    pFallsAgainst[4] = 1;
    pass();
    EXPECT_EQ(winner, 2);
    EXPECT_EQ(matchstate, 2);
    // Once the winner is named, the eliminated men are put back in.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(pMatchState[s], 1) << "everyone back in for the end";
}

TEST_F(EndRules, TheTimeLimitEndsTheMatchByTheFallsOfItsKind) {
    struct Case {
        const char* what;
        int type, teamsKind;
        int falls[5];   // pFallsFor of slots 1..4; with teams the team counts 1 and 2
        int leaderSlot;
        // For example, most falls {1, 3, 2, 0} gives slot 2, while {2, 2, 1, 0} is a tie and gives
        // winner 0.
        int want;       // winner; -1 = the match ends without WinMatch
    };
    const Case cases[] = {
        {"first fall, no fall: nobody, no WinMatch", kTypeFirstFall, 0, {0, 0, 0, 0}, 0, -1},
        {"most falls 2, 2, 1: shared", kTypeMostFalls, 0, {2, 2, 1, 0}, 0, 0},
        {"most falls 1, 3, 2: slot 2", kTypeMostFalls, 0, {1, 3, 2, 0}, 0, 2},
        {"teams, 3 against 1: the lowest of team 1", kTypeMostFalls, 1, {3, 1}, 0, 1},
        {"teams, 1 against 3: the lowest of team 2", kTypeTwoFalls, 1, {1, 3}, 0, 3},
        {"teams, 2 against 2: nobody", kTypeMostFalls, 1, {2, 2}, 0, 0},
        {"last fall: the leader", kTypeLastFall, 0, {0, 0, 0, 0}, 4, 4},
        {"last fall, a stoppage left no leader", kTypeLastFall, 0, {0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture resets only once per TEST_F, so each case calls SetUp itself.
        SetUp();
        matchtype = c.type;
        if (c.teamsKind > 0) {
            teamsOfTwo(c.teamsKind);
            // With teams, the falls are counted per side in tmFallsFor, not per slot.
            tmFallsFor[1] = c.falls[0];
            tmFallsFor[2] = c.falls[1];
        } else {
            for (int s = 1; s <= 4; ++s) pFallsFor[s] = c.falls[s - 1];
        }
        leader = c.leaderSlot;
        // At 3:12 with a 3-minute limit the time is past, so the rule ends the match and sets the
        // clock back to 3:00.
        timelim = 3;
        rMins = 3;
        rSecs = 12;
        // One call, made with the referee's slot, is enough for the time limit to end the match.
        MatchEndRules(kRef);
        EXPECT_EQ(matchstate, 2);
        EXPECT_EQ(rSecs, 0) << "the clock shows the limit exactly";
        EXPECT_EQ(winner, c.want < 0 ? 0 : c.want);
        // WinMatch sends everybody to attitude 0; without it they keep theirs.
        EXPECT_EQ(pWalkAtt[1], c.want < 0 ? 5 : 0);
    }
}

TEST_F(EndRules, ADisqualificationSeenByTheRefereeGivesTheFallToTheVictim) {
    struct Case {
        const char* what;
        int weaponsIllegal, offenderInside, victimInside, watched;
        bool decided;
    };
    const Case cases[] = {
        {"seen, weapons illegal", 1, 1, 1, 1, true},
        {"weapons legal", 0, 1, 1, 1, false},
        {"the offender outside", 1, 0, 1, 1, false},
        {"the victim outside", 1, 1, 0, 1, false},
        {"nobody watching", 1, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        dqs = c.weaponsIllegal;
        pInside[1] = c.offenderInside;
        pInside[2] = c.victimInside;
        pDir[kRef] = 1;
        wX[kRef] = 100;
        // The referee stands at 100 facing direction 1, which looks toward lower x, so the
        // offender at 0 is in front of him and one at 150 is behind.
        wX[1] = c.watched ? 0 : 150;
        WatchMarks(kRef);
        EXPECT_EQ(pWatched[1], c.watched);
        pAnim[kRef] = kAnimRefKneel;   // busy counting elsewhere: a foul still comes first
        DQ(1, 2);
        EXPECT_EQ(pAnim[kRef] == kAnimRefDecision, c.decided);
        if (!c.decided) continue;
        // The decision is one tick short of scoring, so the +1 below brings it to kDecisionScores
        // when RefereeDecides runs.
        EXPECT_EQ(pAnimTim[kRef], kDecisionScores - 1);
        // The fall is given to the victim, slot 2.
        EXPECT_EQ(pRefsMan[kRef], 2);
        EXPECT_EQ(pRefsV[kRef], 1);
        // The decision scores on the referee's next step; the victim wins in his pass.
        pCounting[kRef] = 0;
        pAnimTim[kRef] += 1;
        RefereeDecides(kRef);
        pass();
        EXPECT_EQ(winner, 2);
    }
}

TEST_F(EndRules, AWeaponOnTheRefereeGivesTheFallToTheOffendersOpponentNeverToTheReferee) {
    // Wrestler 1 swings at his man and catches the referee, who sees it. The referee
    // gave the fall to himself: the bell rang, a fall was charged and the match went on.
    struct Case {
        const char* what;
        int teamsKind, focus;
        // In "no man to go for", slot 3 at 30 is nearer than 4 at 60 and 2 at 90. In the team
        // case, 2 at 10 is a team-mate, so the pick is 4 at 40 over 3 at 70.
        float x2, x3, x4;   // where the other three stand (the offender at 0)
        int fouled;
    };
    const Case cases[] = {
        {"his man, the one he goes for", 0, 3, 40, 60, 80, 3},
        {"no man to go for: the nearest", 0, 0, 90, 30, 60, 3},
        {"his focus a team-mate: the nearest of the other side", 1, 2, 10, 70, 40, 4},
        {"tag teams: the other side's man he goes for", 2, 3, 10, 70, 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        dqs = 1;
        if (c.teamsKind > 0) teamsOfTwo(c.teamsKind);
        wX[1] = 0;
        wX[2] = c.x2;
        wX[3] = c.x3;
        wX[4] = c.x4;
        pFoc[1] = c.focus;
        wX[kRef] = 100;
        pDir[kRef] = 1;
        WatchMarks(kRef);
        DQ(1, kRef);
        ASSERT_EQ(pAnim[kRef], kAnimRefDecision);
        EXPECT_EQ(pRefsMan[kRef], c.fouled);
        EXPECT_EQ(pRefsV[kRef], 1);
        pCounting[kRef] = 0;
        pAnimTim[kRef] += 1;
        RefereeDecides(kRef);
        EXPECT_EQ(pFallsFor[kRef], 0);
        // The offender is charged a fall, and the referee scores none.
        EXPECT_EQ(pFallsAgainst[1], 1);
        pass();
        EXPECT_EQ(matchstate, 2) << "a disqualification ends a first-fall match";
        EXPECT_NE(winner, kRef);
        if (c.teamsKind == 0) {
            EXPECT_EQ(winner, c.fouled);
        } else {
            // With teams, the winner need only be on the fouled man's side.
            EXPECT_EQ(pTeam[winner], pTeam[c.fouled]);
        }
    }
}

TEST_F(EndRules, WatchMarksAreTheLastRefereesAndOnlyInFrontOfAStandingRefereeInTheRing) {
    // Direction 0 faces higher x, so slot 1 at -50 is behind the referee and slot 2 at 50 is in
    // front.
    pDir[kRef] = 0;
    wX[kRef] = 0;
    wX[1] = -50;
    wX[2] = 50;
    wX[3] = 500;
    WatchMarks(kRef);
    EXPECT_EQ(pWatched[1], 0);
    EXPECT_EQ(pWatched[2], 1);
    EXPECT_EQ(pWatcher[3], kRef);
    EXPECT_EQ(pWatched[kRef], 0);
    // Once the referee is down, nobody is marked as watched.
    pDown[kRef] = 1;
    WatchMarks(kRef);
    EXPECT_EQ(pWatched[2], 0);
}

TEST_F(EndRules, ATagEliminationMakesANewLegalManWhoTakesTheHumansController) {
    matchtype = kTypeElimination;
    teamsOfTwo(2);
    tmLegal[1] = 1;
    tmLegal[2] = 3;
    pControl[1] = 1;
    camfoc = 1;
    // Slot 1 is the legal man, has the keyboard controller and the camera, and is eliminated.
    pFallsAgainst[1] = 1;
    pass();
    EXPECT_EQ(pMatchState[1], 2);
    EXPECT_EQ(tmLegal[1], 2);
    EXPECT_EQ(pControl[2], 1);
    EXPECT_EQ(pControl[1], 0);
    EXPECT_EQ(camfoc, 2);
    EXPECT_EQ(guysleft1, 1);
    EXPECT_EQ(guysleft2, 2);
    EXPECT_EQ(matchstate, 1);
    pFallsAgainst[2] = 1;
    pass();
    // When slot 2 goes too, side 2 has 3 and 4 left, and the win goes to 4.
    EXPECT_EQ(winner, 4) << "the highest-numbered of the side still in";
}

TEST_F(EndRules, ControlsStayWithTheirWrestlersWhenTagControlIsKept) {
    optTagControl = 1;
    pControl[1] = 1;
    // With tag control kept, the controller stays on slot 1.
    SwapControls(1, 2);
    EXPECT_EQ(pControl[1], 1);
    EXPECT_EQ(pControl[2], 0);
    optTagControl = 0;
    pControl[2] = 2;
    SwapControls(1, 2);
    EXPECT_EQ(pControl[1], 1) << "a human-driven slot takes nobody's controller";
}

TEST_F(EndRules, WinMatchCrownsTheTitleAtStakeAndANobodyWinLeavesItAlone) {
    champWorld = 7;
    champLine = kChampWorld;
    // A win by 0 changes no title.
    WinMatch(0);
    EXPECT_EQ(champWorld, 7);
    WinMatch(2);
    // The title goes to the winner's character, 22 in this fixture.
    EXPECT_EQ(champWorld, pChar[2]);
    champLine = kChampHardcore;
    WinMatch(3);
    EXPECT_EQ(champInter, pChar[3]);
    teamsOfTwo(2);
    champLine = kChampTag;
    WinMatch(4);
    EXPECT_EQ(champTag1, pChar[4]);
    // Both belts go to the winner's side: the winner and his partner 3.
    EXPECT_EQ(champTag2, pChar[3]);
}

// The grab, the lock-up and the choice of a move: who the grab catches and when, the
// counter roll's odds, the pair's walk and drift, the break-off, and what a human's
// buttons or the computer's rules choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "anim/anims.h"
#include "match/action_starts.h"
#include "moves/card_registry.h"
#include "moves/grapple_states.h"
#include "moves/move_choice.h"
#include "moves/standing_moves.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_catalogue.h"
#include "state/move_numbers.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "grapple_fixture.h"

namespace {

constexpr int G = 1, T = 2, T2 = 3;   // grabber, target, a second target

class LockUpTest : public Grapple {
protected:
    // The grabber at x 0 facing dir starts a grab; the steps run up to tick 25 of it, the
    // last before the catch.
    void grabUpToTheCatch(int dir) {
        Place(G, 0, 250, dir);
        Place(T, 1000, 250, 1);   // nobody in reach until the test says so
        Place(T2, 1000, 250, 1);
        pAnim[G] = kAnimGrab;
        pReady[G] = 0;
        Steps(25);
        ASSERT_EQ(pAnimTim[G], 25);
    }
    // A pair already locked up, the grabber at x 0 facing dir, t ticks into it.
    void lockedUp(int dir, int t) {
        Place(G, 0, 250, dir);
        Place(T, dir == 0 ? 30.0f : -30.0f, 250, 1 - dir);
        pGrappling[G] = T;
        pGrappler[T] = G;
        pAnim[G] = kAnimLockUp;
        pAnim[T] = kAnimLockedUp;
        pReady[G] = pReady[T] = 0;
        pAnimTim[G] = t;
        pControl[G] = 1;   // a human who presses nothing chooses nothing
        pControl[T] = 1;
        attSkl[G] = 100;   // and a counter needs a held strike of the victim's
    }
};

TEST_F(LockUpTest, TheGrabCatchesOnTickTwentySixWhoeverIsInFrontAndWithinReach) {
    struct Case {
        const char* what;
        int dir;
        float dx, dy;   // the target from the grabber on tick 26, for a grabber facing +x
        bool caught;
    };
    const Case cases[] = {
        {"in front", 0, 30, 0, true},       {"same x, facing +x", 0, 0, 0, true},
        {"same x, facing -x", 1, 0, 0, true}, {"49 away", 0, 49, 0, true},
        {"50 away", 0, 50, 0, false},       {"behind", 0, -10, 0, false},
        {"9 deep", 0, 30, 9, true},         {"10 deep", 0, 30, 10, false},
        {"in front facing -x", 1, 30, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        grabUpToTheCatch(c.dir);
        const float x = wX[G] + (c.dir == 0 ? c.dx : -c.dx);
        Place(T, x, 250 + c.dy, 0);
        Steps(1);
        EXPECT_EQ(pGrappling[G] == T, c.caught);
        EXPECT_EQ(pAnim[G], c.caught ? kAnimLockUp : kAnimGrab);
        if (!c.caught) continue;
        EXPECT_EQ(pAnim[T], kAnimLockedUp);
        EXPECT_EQ(pDir[T], 1 - c.dir) << "the caught man turns to his grabber";
        EXPECT_FLOAT_EQ(pY[T], pY[G]);
        Steps(1);
        EXPECT_FLOAT_EQ(wX[T], wX[G] + (c.dir == 0 ? 30.0f : -30.0f)) << "30 in front from his next step";
    }
}

TEST_F(LockUpTest, OnlyTickTwentySixCatchesAndTheLowerSlotWins) {
    no_plays = 3;
    grabUpToTheCatch(0);
    const float shuffled = wX[G];
    EXPECT_FLOAT_EQ(shuffled, 7.0f) << "half a unit a tick on ticks 11 to 24";
    Steps(1);   // tick 26, nobody there
    Place(T, shuffled + 20, 250, 1);
    Steps(1);   // tick 27: too late
    EXPECT_EQ(pGrappling[G], 0);
    Steps(40);
    EXPECT_EQ(pAnim[G], kAnimStanding) << "the missed grab ends at tick 65";
    EXPECT_EQ(pReady[G], 1);

    SetUp();
    no_plays = 3;
    grabUpToTheCatch(0);
    Place(T2, wX[G] + 20, 250, 1);
    Place(T, wX[G] + 40, 250, 1);
    Steps(1);
    EXPECT_EQ(pGrappling[G], T);
    EXPECT_EQ(pAnim[T2], kAnimStanding);
}

TEST_F(LockUpTest, CounterOddsFollowSkillLevelAndSpecialStates) {
    struct Case {
        const char* what;
        int skill, victimControl, difficulty, victimSpecial, odds;
    };
    const Case cases[] = {
        {"computer victim, level 0", 50, 0, 0, 0, 200}, {"computer victim, level 4", 50, 0, 4, 0, 100},
        {"human victim, level 3", 50, 1, 3, 0, 100},    {"human victim, level 4", 50, 1, 4, 0, 200},
        {"victim in the special state", 50, 0, 0, 1, 10}, {"skill 100", 100, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        attSkl[G] = c.skill;
        pControl[T] = c.victimControl;
        optDifficulty = c.difficulty;
        pSpecial[T] = c.victimSpecial;
        EXPECT_EQ(CounterOdds(G, T), c.odds);
    }
}

TEST_F(LockUpTest, AnAttackerInTheSpecialStateIsNeverCountered) {
    lockedUp(0, 1);
    pSpecial[G] = 1;
    pSpecial[T] = 1;   // the best odds there are: one in 10
    pControl[T] = 0;   // and a computer that always swings when it may
    for (int i = 0; i < 300 && pAnim[G] == kAnimLockUp; ++i) {
        pAnimTim[G] = 1;   // keep it before the choice
        Steps(1);
    }
    EXPECT_EQ(pAnim[G], kAnimLockUp);
    EXPECT_EQ(pGrappling[G], T);
}

TEST_F(LockUpTest, TheVictimCountersWithTheStrikeHeldAndDriftBeatsACounter) {
    lockedUp(0, 1);
    pSpecial[T] = 1;   // one chance in 10 a tick
    cPunch[T] = cKick[T] = 1;
    int countered = 0;
    for (int i = 0; i < 200 && countered == 0; ++i) {
        cPunch[T] = cKick[T] = 1;
        pAnimTim[G] = 1;
        LockUp(G);
        if (pAnim[G] == kAnimSellB) countered = 1;
    }
    ASSERT_EQ(countered, 1);
    EXPECT_EQ(pAnim[T], kAnimKick) << "the last strike held wins";
    EXPECT_EQ(pHeat[T], 51);

    // Drifted apart on the very tick of a counter: a break-off, not a counter.
    lockedUp(0, 1);
    pSpecial[T] = 1;
    for (int i = 0; i < 200 && pAnim[G] == kAnimLockUp; ++i) {
        cPunch[T] = 1;
        pAnimTim[G] = 1;
        pY[T] = 260;
        LockUp(G);
    }
    EXPECT_EQ(pAnim[G], kAnimBreakOff);
    EXPECT_EQ(pAnim[T], kAnimHeld);
}

TEST_F(LockUpTest, PullingIsQuickAndPushingSlow) {
    struct Case {
        int dir;
        float moved;
    };
    for (const Case& c : {Case{0, -6}, Case{1, -3}}) {
        SCOPED_TRACE(c.dir);
        SetUp();
        lockedUp(c.dir, 1);
        for (int i = 0; i < 10; ++i) {
            cLeft[G] = 1;
            pAnimTim[G] = 1;
            LockUp(G);
        }
        EXPECT_NEAR(wX[G], c.moved, 1e-4);
    }
}

TEST_F(LockUpTest, TheBreakOffLetsBothGoAtTickTwenty) {
    lockedUp(0, 11);
    cGrab[G] = 1;
    Steps(1);
    EXPECT_EQ(pAnim[G], kAnimBreakOff) << "grab alone on tick 11 breaks off";
    EXPECT_EQ(pAnim[T], kAnimHeld);
    cGrab[G] = 0;
    Steps(19);
    EXPECT_EQ(pAnim[G], kAnimBreakOff);
    EXPECT_EQ(pFrame[T], pSellFrameB[T]);
    Steps(1);
    EXPECT_EQ(pAnim[G], kAnimStanding);
    EXPECT_EQ(pAnim[T], kAnimStanding);
    EXPECT_EQ(pGrappling[G], 0);
    EXPECT_EQ(pGrappler[T], 0);
}

TEST_F(LockUpTest, AHeldWrestlerWhoseGrapplerIsGoneStandsAgain) {
    for (int anim : {kAnimHeld, kAnimLockedUp}) {
        SCOPED_TRACE(anim);
        Place(T, 30, 250, 1);
        pAnim[T] = anim;
        pReady[T] = 0;
        Steps(1);
        EXPECT_EQ(pAnim[T], kAnimStanding);
        EXPECT_EQ(pReady[T], 1);
        EXPECT_FLOAT_EQ(wX[T], 30);
    }
}

TEST_F(LockUpTest, AHeldWrestlerWhoseGrapplerNoLongerHoldsHimLetsGo) {
    // The held man still names his grappler, but the grappler is at something else: down
    // on the mat, on his feet, locked up by a third man, or holding a third man. He was
    // left in the lock-up or the held guard until the freeze guard found him, or for good.
    struct Case {
        const char* what;
        int grapplerAnim;
        bool namesHim;       // the grappler's own end still points at the held man
        bool thirdHoldsHim;  // the third man has the grappler locked up
        bool holdsThird;     // the grappler has the third man locked up
    };
    const Case cases[] = {
        {"went down and let go of his end", kAnimLying, false, false, false},
        {"went down still naming him", kAnimLying, true, false, false},
        {"walks off still naming him", kAnimWalking, true, false, false},
        {"is locked up by a third man", kAnimLockedUp, true, true, false},
        {"has a third man locked up", kAnimLockUp, false, false, true},
    };
    for (int heldAnim : {kAnimLockedUp, kAnimHeld}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", held in " + std::to_string(heldAnim));
            Place(G, 0, 250, 0);
            Place(T, 30, 250, 1);
            Place(T2, -30, 250, 0);
            for (int s : {G, T, T2}) {
                pControl[s] = 1;   // nobody presses anything: no counter, no choice
                pGrappling[s] = pGrappler[s] = 0;
                pReady[s] = 0;
            }
            pAnim[G] = c.grapplerAnim;
            if (c.namesHim) pGrappling[G] = T;
            if (c.thirdHoldsHim) {
                pGrappling[T2] = G;
                pGrappler[G] = T2;
                pAnim[T2] = kAnimLockUp;
            }
            if (c.holdsThird) {
                pGrappling[G] = T2;
                pGrappler[T2] = G;
                pAnim[T2] = kAnimLockedUp;
            }
            pGrappler[T] = G;
            pAnim[T] = heldAnim;
            Steps(1);
            EXPECT_EQ(pAnim[T], kAnimStanding);
            EXPECT_EQ(pReady[T], 1);
            EXPECT_EQ(pGrappler[T], 0);
            if (c.thirdHoldsHim) {
                EXPECT_EQ(pGrappler[G], T2) << "the third man's grapple goes on";
            }
            if (c.holdsThird) {
                EXPECT_EQ(pGrappler[T2], G) << "his grapple with the third man goes on";
            }
        }
    }
}

// The press slam raises its man overhead, ninety pixels off the line; the attacker
// falling under him lets him go there. He stood at the height of the lift, as far behind
// the line as he was raised: in seed 3140 of the eight-man royal, behind the railings at
// the back of a side floor, where nobody could walk to him and he could walk nowhere.
TEST_F(LockUpTest, AManLetGoInMidLiftComesDownOnTheMovesLine) {
    constexpr float kLine = 250, kLifted = 30;
    Place(G, 0, kLine, 0);
    Place(T, 30, kLine, 1);
    StartLinkedMove(G, T, kMovePressSlam);
    for (int t = 0; t < FindCard(kMovePressSlam)->end.at && pY[T] > kLine - kLifted; ++t) Steps(1);
    ASSERT_LE(pY[T], kLine - kLifted) << "the press slam never raised him";
    ASSERT_EQ(pAnim[T], kAnimHeld);
    const float x = wX[T];
    pAnim[G] = kAnimFall;
    pAnimTim[G] = 0;
    pReady[G] = 0;
    Steps(1);
    EXPECT_EQ(pAnim[T], kAnimStanding);
    EXPECT_NEAR(pY[T], kLine, 2) << "on the line, give or take the move's layers";
    EXPECT_EQ(pY[T], static_cast<float>(pZ[T]));
    EXPECT_EQ(pOldY[T], pY[T]) << "where he stands for the blocking";
    EXPECT_FLOAT_EQ(wX[T], x);
}

TEST_F(LockUpTest, AGrabberWhoseManIsSomebodyElsesLetsGoOfNobody) {
    lockedUp(0, 11);
    Place(T2, -60, 250, 0);
    pControl[T2] = 1;
    pGrappling[T2] = T;
    pGrappler[T] = T2;
    pAnim[T2] = kAnimLockUp;
    pReady[T2] = 0;
    Steps(1);
    EXPECT_EQ(pAnim[G], kAnimBreakOff);
    EXPECT_EQ(pGrappling[G], 0);
    Steps(25);
    EXPECT_EQ(pAnim[G], kAnimStanding);
    EXPECT_EQ(pAnim[T], kAnimLockedUp) << "the break-off of nobody touches nobody";
    EXPECT_EQ(pGrappler[T], T2);
}

TEST_F(LockUpTest, AHumanChoosesByButtonAndDirection) {
    movA[G] = kMoveBodySlam, movAUp[G] = kMoveFallingBodySlam, movARight[G] = kMoveShoulderBreaker;
    movBDown[G] = kMoveVerticalSuplex, movCLeft[G] = kMoveSnapSuplex;
    movSpec[G] = kMovePiledriver, movSpec[T] = kMoveSpear;
    struct Case {
        const char* what;
        int dir;
        std::vector<int*> held;
        int special, choice;
    };
    const Case cases[] = {
        {"grab", 0, {cGrab}, 0, kAnimBreakOff},
        {"grab away from him, facing +x", 0, {cGrab, cLeft}, 0, kMoveThrowBehind},
        {"grab towards him, facing +x", 0, {cGrab, cRight}, 0, kMoveThrowForward},
        {"grab away from him, facing -x", 1, {cGrab, cRight}, 0, kMoveThrowBehind},
        {"grab up", 0, {cGrab, cUp}, 0, kMoveThrowUp},
        {"grab down", 0, {cGrab, cDown}, 0, kMoveThrowDown},
        {"punch", 0, {cPunch}, 0, kMoveBodySlam},
        {"punch up", 0, {cPunch, cUp}, 0, kMoveFallingBodySlam},
        {"punch up and right: the later row", 0, {cPunch, cUp, cRight}, 0, kMoveShoulderBreaker},
        {"kick down", 0, {cKick, cDown}, 0, kMoveVerticalSuplex},
        {"pin left", 0, {cPin, cLeft}, 0, kMoveSnapSuplex},
        {"empty slot", 0, {cKick}, 0, kNoChoice},
        {"special: punch", 0, {cPunch}, 1, kMovePiledriver},
        {"special: big attack, his own special", 0, {cBig}, 1, kMoveSpear},
        {"nothing held", 0, {}, 0, kNoChoice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int* flag : {cUp, cDown, cLeft, cRight, cPunch, cKick, cBig, cGrab, cPin}) flag[G] = 0;
        for (int* flag : c.held) flag[G] = 1;
        pDir[G] = c.dir;
        pSpecial[G] = c.special;
        EXPECT_EQ(HumanChoice(G, T), c.choice);
    }
}

TEST_F(LockUpTest, TheComputerFollowsItsRules) {
    cpuIntensity = 4;   // a roll every tick
    movSpec[G] = kMovePiledriver, movSpec[T] = kMoveSpear;
    int specials = 0, victims = 0;
    for (int i = 0; i < 400; ++i) {
        pSpecial[G] = 1;
        const int c = ComputerChoice(G, T);
        specials += c == kMovePiledriver;
        victims += c == kMoveSpear;
    }
    EXPECT_EQ(specials + victims, 400) << "in the special state always a special";
    EXPECT_GT(victims, 10);
    EXPECT_LT(victims, 80) << "the victim's own one time in 10";
    pSpecial[G] = 0;

    teams = 1;
    pTeam[G] = pTeam[T] = 1;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ComputerChoice(G, T), kAnimBreakOff) << "never a team-mate";
    teams = 0;
    pTeam[T] = 2;

    pJob[T] = kJobReferee;
    for (int i = 0; i < 50; ++i) {
        const int c = ComputerChoice(G, T);
        EXPECT_TRUE(c >= kMoveThrowBehind && c <= kMoveThrowDown) << "a referee is thrown, got " << c;
    }
    pJob[T] = kJobWrestler;

    pDazeTim[T] = 51;
    for (int i = 0; i < 300; ++i) {
        const int c = ComputerChoice(G, T);
        EXPECT_FALSE(c >= kFirstAnimThrow && c <= kLastAnimThrow) << "a dazed man is let go, not thrown";
    }
}

// The lock-up starts whatever a slot chooses, so every move a slot can hold must have its
// block: a move without one would leave the pair locked up for the rest of the match (in
// the special state nothing else ends it). A slot past the catalogue is empty.
TEST_F(LockUpTest, EveryMoveASlotCanHoldHasItsBlock) {
    FillMoveCatalogue();
    for (int m = kFirstAnimThrow; m <= kLastAnimThrow; ++m) EXPECT_TRUE(HasMoveBlock(m)) << "throw " << m;
    for (int s = 1; s <= no_moves; ++s) EXPECT_TRUE(HasMoveBlock(NormMove(s))) << "grapple slot " << s;
    for (int s = 1; s <= no_specials; ++s) EXPECT_TRUE(HasMoveBlock(SpecialMove(s))) << "special slot " << s;
    for (int s : {-1, 0, no_moves + 1}) EXPECT_EQ(NormMove(s), kNoChoice) << "grapple slot " << s;
    for (int s : {-1, 0, no_specials + 1}) EXPECT_EQ(SpecialMove(s), kNoChoice) << "special slot " << s;
}

// An empty slot starts nothing, for a human and for the computer in the special state:
// the pair stays locked up and the next choice may still come.
TEST_F(LockUpTest, AnEmptySlotLeavesThePairLockedUp) {
    struct Case {
        const char* what;
        int control, special;
        int* button;
    };
    const Case cases[] = {
        {"a human's kick with nothing on it", 1, 0, cKick},
        {"a human's special with none", 1, 1, cPunch},
        {"the computer's special with none", 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lockedUp(0, 11);
        pControl[G] = c.control;
        pSpecial[G] = c.special;
        cpuIntensity = 4;   // the computer rolls every tick
        movB[G] = movSpec[G] = movSpec[T] = kNoChoice;
        if (c.button != nullptr) c.button[G] = 1;
        Steps(1);
        EXPECT_EQ(pAnim[G], kAnimLockUp);
        EXPECT_EQ(pAnim[T], kAnimLockedUp);
        EXPECT_EQ(pGrappling[G], T);
        if (c.button != nullptr) c.button[G] = 0;
    }
}

}  // namespace

namespace {

// The pin press of a third wrestler next to a man lying in someone's grapple.
TEST_F(LockUpTest, NobodyPinsAWrestlerInSomeoneElsesGrapple) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "free");
        SetUp();
        no_plays = 3;
        Place(T, 0, 250, 0);
        pAnim[T] = kAnimLying;
        pDown[T] = 1;
        pGrappler[T] = held ? G : 0;
        Place(G, 300, 250, 0);
        pGrappling[G] = held ? T : 0;
        Place(T2, 20, 250, 1);
        cPin[T2] = 1;
        ActionStarts(T2);
        EXPECT_EQ(pAnim[T2] == kAnimPinning, !held);
    }
}

// In the special state a human's punch, kick or pin starts his own special and the big
// attack the victim's; the computer takes one of the two by its rule. The special's
// block runs in the same step, so its first pose shows at once.
TEST_F(LockUpTest, TheSpecialStateStartsASpecialThatShowsItsFirstPoseAtOnce) {
    struct Case {
        const char* what;
        int control;
        int* held;
        std::vector<int> moves;   // what may start
    };
    const Case cases[] = {
        {"punch", 1, cPunch, {kMoveTombstone}},
        {"kick", 1, cKick, {kMoveTombstone}},
        {"pin", 1, cPin, {kMoveTombstone}},
        {"big attack: the victim's special", 1, cBig, {kMoveStunner}},
        {"the computer", 0, nullptr, {kMoveTombstone, kMoveStunner}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        lockedUp(0, 10);
        movSpec[G] = kMoveTombstone;
        movSpec[T] = kMoveStunner;
        pSpecial[G] = 1;
        pControl[G] = c.control;
        cpuIntensity = 4;
        if (c.held != nullptr) c.held[G] = 1;
        Anims(G);
        EXPECT_NE(std::find(c.moves.begin(), c.moves.end(), pAnim[G]), c.moves.end()) << "started " << pAnim[G];
        EXPECT_EQ(pAnimTim[G], 0);
        EXPECT_EQ(pFrame[G], 700);
        EXPECT_EQ(pAnim[T], kAnimHeld);
        EXPECT_EQ(pFrame[T], 710);
    }
}

}  // namespace

// The ground grapple tick by tick: the reach down for a lying man, the grip at the head
// or the legs, the escape, the choice, the let-go, the lift and the slingshot.
#include <string>
#include <vector>

#include "anim/anims.h"
#include "moves/grapple_states.h"
#include "moves/ground_grapple.h"
#include "moves/ground_moves.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "hold_fixture.h"

namespace {

class GroundGrapple : public HoldTest {
protected:
    static constexpr float kVictimX = 140;

    void SetUp() override {
        HoldTest::SetUp();
        LayDown(kVictim, kVictimX, 0);
        cpuIntensity = 350;
        teams = 0;
    }

    void TearDown() override { teams = 0; }

    static void LayDown(int slot, float x, int dir) {
        wX[slot] = x;
        pY[slot] = 250;
        pDir[slot] = dir;
        pAnim[slot] = kAnimLying;
        pAnimTim[slot] = 0;
        pReady[slot] = 0;
        pDown[slot] = 1;
        pDT[slot] = 5000;
    }

    // Holder a reaches down from x and runs up to the grab at tick 26.
    static void ReachFrom(int a, float x, int dir) {
        wX[a] = x;
        pY[a] = 250;
        pDir[a] = dir;
        pAnim[a] = kAnimReachDown;
        pAnimTim[a] = 0;
        pReady[a] = 0;
        Steps(26);
    }

    // a grips v at the end its place gives, without the reach down.
    static void Grip(int a, int v) {
        ReachFrom(a, wX[v] - 20, 0);
        ASSERT_EQ(pGrappling[a], v);
    }

    static void Choose(int a, int m) {
        StartGroundMove(a, m);
        Moves_Ground(a);
    }
};

TEST_F(GroundGrapple, TheReachDownTakesTheEndOnItsSide) {
    struct Case {
        const char* what;
        int victimDir;
        float from;
        int holder, held;
        float holderX;
        int holderDir, deadFrame;
    };
    const Case cases[] = {
        {"behind a man facing +x: his head", 0, 120, kAnimHoldingHead, kAnimHeldByHead, 110, 0, 375},
        {"behind a man facing -x: his head", 1, 160, kAnimHoldingHead, kAnimHeldByHead, 170, 1, 375},
        {"before a man facing +x: his legs", 0, 160, kAnimHoldingLegs, kAnimHeldByLegs, 180, 1, 370},
        {"before a man facing -x: his legs", 1, 120, kAnimHoldingLegs, kAnimHeldByLegs, 100, 0, 370},
        {"level with him: his legs", 0, 140, kAnimHoldingLegs, kAnimHeldByLegs, 180, 1, 370},
    };
    for (const Case& c : cases) {
        SetUp();
        pDir[kVictim] = c.victimDir;
        pDeadFrame[kVictim] = 0;
        ReachFrom(kHolder, c.from, 1 - c.victimDir);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pAnim[kHolder], c.holder);
        EXPECT_EQ(pAnim[kVictim], c.held);
        EXPECT_FLOAT_EQ(wX[kHolder], c.holderX);
        EXPECT_EQ(pDir[kHolder], c.holderDir);
        EXPECT_EQ(pDeadFrame[kVictim], c.deadFrame);
        EXPECT_EQ(pGrappler[kVictim], kHolder);
        EXPECT_EQ(pFoc[kVictim], kHolder);
        EXPECT_EQ(pReady[kHolder], 0);
        Steps(1);
        const float apart = c.holder == kAnimHoldingHead ? 30 : 40;
        EXPECT_FLOAT_EQ(std::abs(wX[kVictim] - wX[kHolder]), apart) << "the held man follows his holder";
    }
}

TEST_F(GroundGrapple, OnlyAFreeDownedManInReachIsTaken) {
    struct Case {
        const char* what;
        void (*arrange)();
    };
    const Case cases[] = {
        {"not flagged as down", [] { pDown[kVictim] = 0; }},
        {"held by somebody else", [] { pGrappler[kVictim] = kReferee; }},
        {"holding somebody", [] { pGrappling[kVictim] = kReferee; }},
        {"being moved", [] { pAnim[kVictim] = kAnimHeld; }},
        {"50 away", [] { wX[kVictim] = 170; }},
        {"10 away in depth", [] { pY[kVictim] = 260; }},
    };
    // Only the holder steps, so the victim stays as arranged.
    auto holderSteps = [](int n) {
        for (int t = 0; t < n; ++t) Anims(kHolder);
    };
    for (const Case& c : cases) {
        SetUp();
        c.arrange();
        wX[kHolder] = 120;
        pAnim[kHolder] = kAnimReachDown;
        pReady[kHolder] = 0;
        holderSteps(26);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pGrappling[kHolder], 0);
        EXPECT_EQ(pAnim[kHolder], kAnimReachDown);
        holderSteps(38);
        EXPECT_EQ(pAnim[kHolder], kAnimReachDown) << "still reaching at tick 64";
        holderSteps(1);
        EXPECT_EQ(pAnim[kHolder], kAnimStanding);
        EXPECT_EQ(pReady[kHolder], 1);
    }
}

TEST_F(GroundGrapple, OfTwoDownedMenInReachTheLowerSlotIsTaken) {
    no_plays = 3;
    LayDown(kReferee, 130, 0);
    ReachFrom(kHolder, 120, 0);
    EXPECT_EQ(pGrappling[kHolder], kVictim);
    EXPECT_EQ(pGrappler[kReferee], 0);
}

// The escape's odds: one chance in (500 - 2 x technique) per tick, halved for the side the
// level favours, one in 10 for a victim in the special state.
TEST_F(GroundGrapple, TheEscapeOddsFollowTechniqueLevelAndSpecialState) {
    struct Case {
        int skill, victimControl, level, victimSpecial, odds;
    };
    const Case cases[] = {
        {50, 0, 0, 0, 400}, {50, 1, 0, 0, 200}, {50, 1, 3, 0, 200}, {50, 1, 4, 0, 400},
        {50, 0, 4, 0, 200}, {100, 0, 2, 0, 300}, {50, 0, 0, 1, 10},  {50, 1, 0, 1, 10},
    };
    for (const Case& c : cases) {
        attSkl[kHolder] = c.skill;
        pControl[kVictim] = c.victimControl;
        optDifficulty = c.level;
        pSpecial[kVictim] = c.victimSpecial;
        EXPECT_EQ(GripOdds(kGroundEscapeBase, kHolder, kVictim), c.odds)
            << c.skill << " " << c.victimControl << " " << c.level << " " << c.victimSpecial;
    }
}

TEST_F(GroundGrapple, AnEscapeFloorsTheHolderAndRaisesTheVictim) {
    struct Case {
        float from;
        int rises;
    };
    for (const Case& c : {Case{120, kAnimRiseAfterHold}, Case{160, kAnimGetUp}}) {
        SetUp();
        pSpecial[kVictim] = 1;   // one chance in 10 a tick; a computer throws a punch half the time
        ReachFrom(kHolder, c.from, c.from < kVictimX ? 0 : 1);
        const int heat = pHeat[kVictim];
        int ticks = 0;
        while (pAnim[kHolder] != kAnimFall && ticks < 500) {
            Steps(1);
            ++ticks;
        }
        ASSERT_EQ(pAnim[kHolder], kAnimFall) << c.from;
        EXPECT_EQ(pHP[kHolder], 0);
        EXPECT_EQ(pAnim[kVictim], c.rises);
        EXPECT_EQ(pHeat[kVictim], heat + 1);
    }
}

TEST_F(GroundGrapple, NobodyEscapesAHolderInTheSpecialStateNorAHumanWhoDoesNotStrike) {
    struct Case {
        const char* what;
        int holderSpecial, victimControl;
    };
    for (const Case& c : {Case{"special holder", 1, 0}, Case{"human victim, no strike", 0, 1}}) {
        SetUp();
        pSpecial[kVictim] = 1;
        pSpecial[kHolder] = c.holderSpecial;
        pControl[kVictim] = c.victimControl;
        pControl[kHolder] = 1;   // a human holder who chooses nothing
        Grip(kHolder, kVictim);
        for (int t = 0; t < 400; ++t) {
            Steps(1);
            ASSERT_EQ(pAnim[kHolder], kAnimHoldingHead) << c.what << " tick " << t;
        }
    }
}

TEST_F(GroundGrapple, AHumanHolderChoosesByGrabArrowsAndButtons) {
    struct Case {
        const char* what;
        std::vector<int*> held;
        int head, legs;   // the move started at each end (0: still holding)
    };
    const Case cases[] = {
        {"grab lifts", {cGrab}, kAnimGroundLift, kAnimGroundLift},
        {"grab and an arrow lets go", {cGrab, cLeft}, kAnimGroundBreakOff, kAnimGroundBreakOff},
        {"grab and punch", {cGrab, cPunch}, 401, 425},
        {"kick", {cKick}, 402, 426},
        {"pin", {cPin}, 0, 500},
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases)
        for (const float from : {120.0f, 160.0f}) {
            SetUp();
            pControl[kHolder] = 1;
            subAHead[kHolder] = 401, subBHead[kHolder] = 402, subCHead[kHolder] = 0;
            subALegs[kHolder] = 425, subBLegs[kHolder] = 426, subCLegs[kHolder] = 500;
            ReachFrom(kHolder, from, from < kVictimX ? 0 : 1);
            const bool head = pAnim[kHolder] == kAnimHoldingHead;
            const int expected = head ? c.head : c.legs;
            for (int* flag : c.held) flag[kHolder] = 1;
            Steps(20);
            EXPECT_EQ(pAnimTim[kHolder], 20) << c.what << ": no choice up to tick 20";
            Steps(1);
            SCOPED_TRACE(std::string(c.what) + (head ? " at the head" : " at the legs"));
            EXPECT_EQ(pAnim[kHolder], expected == 0 ? (head ? kAnimHoldingHead : kAnimHoldingLegs) : expected);
            if (expected == 0) continue;
            EXPECT_EQ(pAnim[kVictim], kAnimHeld);
            EXPECT_EQ(pInitDir[kHolder], pDir[kVictim]) << "the start facing is the victim's";
            // A hold chosen without Grab: its first tick wore one (two for a double-wear hold).
            if (expected == 426) {
                EXPECT_EQ(pWrenchTim[kHolder], (250 - 200) * 4 - 1);
            }
            if (expected == 402) {
                EXPECT_EQ(pWrenchTim[kHolder], (250 - 200) * 4 - 2);
            }
        }
}

// Once its per-tick draw hits, the computer lifts 5 times in 7 and puts on its Punch or
// its Kick move once in 7 each; never its Pin move.
TEST_F(GroundGrapple, TheComputerMostlyLiftsAndNeverUsesItsPinMove) {
    constexpr int kTrials = 700;
    int lifts = 0, punches = 0, kicks = 0, other = 0;
    for (int i = 0; i < kTrials; ++i) {
        SetUp();
        plat::seedRandom(1000 + i);
        cpuIntensity = 4;   // a draw that hits every tick
        pSpecial[kHolder] = 1;   // nobody gets out of his grip first
        subALegs[kHolder] = 425, subBLegs[kHolder] = 426, subCLegs[kHolder] = 500;
        ReachFrom(kHolder, 160, 1);
        Steps(21);
        const int m = pAnim[kHolder];
        lifts += m == kAnimGroundLift;
        punches += m == 425;
        kicks += m == 426;
        other += m != kAnimGroundLift && m != 425 && m != 426;
    }
    EXPECT_EQ(other, 0);
    EXPECT_NEAR(lifts, kTrials * 5 / 7, 45);
    EXPECT_NEAR(punches, kTrials / 7, 30);
    EXPECT_NEAR(kicks, kTrials / 7, 30);
}

// A computer victim in the special state: the roll hits one tick in 10 and he strikes
// one time in 2, so he gets out about once in 20 ticks.
TEST_F(GroundGrapple, ASpecialComputerVictimGetsOutAboutOnceInTwentyTicks) {
    int ticks = 0, escapes = 0;
    for (int trial = 0; ticks < 6000; ++trial) {
        SetUp();
        plat::seedRandom(1000 + trial);
        pSpecial[kVictim] = 1;
        pControl[kHolder] = 1;   // a holder who chooses nothing
        Grip(kHolder, kVictim);
        ++ticks;   // the grip's first tick runs in the tick of the grab
        for (int t = 0; t < 200 && pAnim[kHolder] == kAnimHoldingHead; ++t) {
            Steps(1);
            ++ticks;
        }
        escapes += pAnim[kHolder] == kAnimFall;
    }
    EXPECT_NEAR(static_cast<double>(ticks) / escapes, 20.0, 3.0);
}

TEST_F(GroundGrapple, AComputerHelpsATeamMateUpAtTickTwentyOne) {
    teams = 1;
    pTeam[kVictim] = pTeam[kHolder];
    Grip(kHolder, kVictim);
    Steps(20);
    EXPECT_EQ(pAnim[kHolder], kAnimHoldingHead);
    Steps(1);
    EXPECT_EQ(pAnim[kHolder], kAnimGroundLift);
}

// A third man's blow on the held victim clears the link: the holder lets go with no roll
// and no choice, and nothing lands on slot 0.
TEST_F(GroundGrapple, AHolderWhoseVictimWasStruckAwayLetsGoAndTouchesNobody) {
    for (const int state : {kAnimHoldingHead, kAnimGroundLift, int{kMoveSlingshot}}) {
        SetUp();
        pSpecial[0] = 1;   // an escape roll on slot 0 would hit one tick in 10
        pControl[0] = 0;
        Grip(kHolder, kVictim);
        if (state != kAnimHoldingHead) Choose(kHolder, state);
        Steps(5);
        pGrappling[kHolder] = 0;
        pGrappler[kVictim] = 0;
        LayDown(kVictim, kVictimX, 0);
        const int heat0 = pHeat[0], health0 = pHealth[0], anim0 = pAnim[0];
        Heard();
        Steps(1);
        SCOPED_TRACE(state);
        if (state != kMoveSlingshot) {
            EXPECT_EQ(pAnim[kHolder], kAnimGroundBreakOff);
        }
        Steps(120);
        EXPECT_TRUE(pAnim[kHolder] == kAnimStanding || pAnim[kHolder] == kAnimGetUp) << pAnim[kHolder];
        EXPECT_EQ(pHeat[0], heat0);
        EXPECT_EQ(pHealth[0], health0);
        EXPECT_EQ(pAnim[0], anim0);
        EXPECT_EQ(pDown[0], 0);
        for (const std::string& s : Heard()) EXPECT_EQ(s, "shuffle.ogg") << "only the let-go's own sound";
    }
}

TEST_F(GroundGrapple, ALetGoLeavesTheVictimItsDownTime) {
    Grip(kHolder, kVictim);
    pDT[kVictim] = 321;
    Choose(kHolder, kAnimGroundBreakOff);
    Steps(19);
    EXPECT_EQ(pAnim[kHolder], kAnimGroundBreakOff);
    EXPECT_EQ(pFrame[kVictim], kLetGoVictimFrame);
    Steps(1);
    EXPECT_EQ(pAnim[kHolder], kAnimStanding);
    EXPECT_EQ(pGrappling[kHolder], 0);
    EXPECT_EQ(pGrappler[kVictim], 0);
    EXPECT_EQ(pAnim[kVictim], kAnimLying);
    EXPECT_EQ(pDT[kVictim], 321 - 1) << "less its first tick lying again";
}

TEST_F(GroundGrapple, ALiftTurnsTheDownTimeIntoDazeAndLocksUp) {
    Grip(kHolder, kVictim);
    pDT[kVictim] = 321;
    Choose(kHolder, kAnimGroundLift);
    struct Frame {
        int tick, holder, victim;
    };
    for (const Frame& f : {Frame{20, 401, 954}, Frame{21, 20, 360}, Frame{35, 20, 360}, Frame{36, 703, 20}}) {
        Steps(f.tick - pAnimTim[kHolder]);
        EXPECT_EQ(pFrame[kHolder], f.holder) << f.tick;
        EXPECT_EQ(pFrame[kVictim], f.victim) << f.tick;
        EXPECT_FLOAT_EQ(wX[kVictim], wX[kHolder] + 30) << "in front of the lifter";
    }
    Steps(9);
    EXPECT_EQ(pAnim[kHolder], kAnimLockUp);
    EXPECT_EQ(pAnim[kVictim], kAnimLockedUp);
    EXPECT_EQ(pDir[kVictim], 1 - pDir[kHolder]);
    EXPECT_EQ(pDown[kVictim], 0);
    EXPECT_EQ(pHP[kVictim], 3);
    EXPECT_EQ(pDazed[kVictim], 1);
    EXPECT_EQ(pDazeTim[kVictim], 321);
}

TEST_F(GroundGrapple, TheSlingshotLandsAtEightyFiveAndEndsAtOneHundredAndSix) {
    ReachFrom(kHolder, 160, 1);
    ASSERT_EQ(pAnim[kHolder], kAnimHoldingLegs);
    const float victimX = wX[kVictim];
    Choose(kHolder, kMoveSlingshot);
    Steps(16);
    EXPECT_EQ(pFrame[kHolder], 727);
    EXPECT_FLOAT_EQ(wX[kHolder], victimX + 38) << "from the victim's start, facing as he lay";
    EXPECT_EQ(pDir[kHolder], 1);
    Steps(84 - 16);
    const int health = pHealth[kVictim], heat = pHeat[kHolder];
    Steps(1);
    EXPECT_EQ(pHealth[kVictim], health - 5);
    EXPECT_EQ(pDT[kVictim], (200 - (health - 5)) * 2 + 10);
    EXPECT_EQ(pHP[kVictim], 0);
    EXPECT_EQ(pDeadFrame[kVictim], 375);
    EXPECT_EQ(pHeat[kHolder], heat + 4);
    Steps(105 - 85);
    EXPECT_EQ(pAnim[kHolder], kMoveSlingshot);
    Steps(1);
    EXPECT_EQ(pAnim[kHolder], kAnimGetUp);
    EXPECT_EQ(pAnim[kVictim], kAnimLying);
    EXPECT_EQ(pDir[kVictim], 1);
    EXPECT_EQ(pGrappling[kHolder], 0);
    EXPECT_EQ(pGrappler[kVictim], 0);
}

// A tap from an earlier hold is over once the man is held again.
TEST_F(GroundGrapple, AHeldManStartsUntapped) {
    pTapping[kVictim] = 1;
    Grip(kHolder, kVictim);
    Steps(1);
    EXPECT_EQ(pTapping[kVictim], 0);
}

}  // namespace

// The slingshot is anchored on the victim: with him struck away there is nothing to place
// the holder against, so he plays the throw's frames out where he stands, facing as he
// was, and rises at the end as usual.
TEST_F(GroundGrapple, ASlingshotWithoutItsVictimShowsOnlyTheHoldersFrames) {
    ReachFrom(kHolder, 160, 1);
    ASSERT_EQ(pAnim[kHolder], kAnimHoldingLegs);
    Choose(kHolder, kMoveSlingshot);
    Steps(20);
    pGrappling[kHolder] = 0;
    pGrappler[kVictim] = 0;
    const float x = wX[kHolder], y = pY[kHolder];
    const int dir = pDir[kHolder], layer = pZ[kHolder];
    struct Frame {
        int tick, frame;
    };
    for (const Frame& f : {Frame{30, 727}, Frame{31, 732}, Frame{51, 762}, Frame{86, 860}}) {
        Steps(f.tick - pAnimTim[kHolder]);
        SCOPED_TRACE(f.tick);
        EXPECT_EQ(pFrame[kHolder], f.frame);
        EXPECT_FLOAT_EQ(wX[kHolder], x);
        EXPECT_FLOAT_EQ(pY[kHolder], y);
        EXPECT_EQ(pDir[kHolder], dir);
        EXPECT_EQ(pZ[kHolder], layer);
    }
    Steps(106 - 86);
    EXPECT_EQ(pAnim[kHolder], kAnimGetUp);
}

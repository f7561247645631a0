// The computer's controls: where its box goes, how it steers into it, when it attacks and
// which flag it presses, and that none of its focus draws can hang a tick.
#include <gtest/gtest.h>

#include <string>

#include "anim/turnbuckles.h"
#include "match/ai/computer_attacks.h"
#include "match/ai/computer_control.h"
#include "match/ai/perched_man.h"
#include "match/ai/way_out.h"
#include "match/match_fixture.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/attack_viability.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

class ComputerControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearMatchState();
        FillAttackViability();
        plat::seedRandom(11);
        no_plays = no_wrestlers = 2;
        no_weaps = 0;
        teams = rules = 0;
        matchstate = 1;
        matchtype = 1;
        pins = 1;
        subs = 1;
        dqs = 0;
        cpuIntensity = 17;
        cpuAware = 50;
        for (int i = 1; i <= 3; ++i) {
            pTeam[i] = i;
            pMatchState[i] = 1;
            pReady[i] = 1;
            pInside[i] = 1;
            pY[i] = 250;
            pZ[i] = 250;
        }
        wX[1] = 0;
        wX[2] = 100;
        pFoc[1] = 2;
        pFoc[2] = 1;
    }
};

std::string directions(int i) {
    std::string s;
    s += cUp[i] ? 'U' : '-';
    s += cDown[i] ? 'D' : '-';
    s += cLeft[i] ? 'L' : '-';
    s += cRight[i] ? 'R' : '-';
    return s;
}

void clearFlags(int i) {
    for (int* f : {cUp, cDown, cLeft, cRight, cPunch, cKick, cBig, cGrab, cPin, cPick, cBurn, cTaunt}) f[i] = 0;
}

TEST_F(ComputerControlTest, EachApproachAttitudeDrawsItsBoxAroundTheFocus) {
    struct Case {
        int attitude;
        float x1, x2, y1, y2;
    } const cases[] = {
        {2, 80, 120, 245, 255}, {3, 70, 130, 245, 255}, {4, 65, 135, 235, 265},
        {5, 60, 140, 240, 260}, {6, 45, 155, 240, 260}, {7, -100, 300, 170, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attitude);
        pWalkAtt[1] = c.attitude;
        pSatisfied[1] = 5;   // resting: no steering, no surprises from the rolls
        cpuIntensity = 100000;
        ComputerControl(1);
        EXPECT_FLOAT_EQ(wTX1[1], c.x1);
        EXPECT_FLOAT_EQ(wTX2[1], c.x2);
        // The back of the ring cuts the box's top edge.
        EXPECT_FLOAT_EQ(pTY1[1], std::max(c.y1, float(kRingBack)));
        EXPECT_FLOAT_EQ(pTY2[1], c.y2);
    }
}

// Where falls count only in the ring, a wrestler does not follow his man onto the floor:
// his box moves into the ring, as big as it was where it fits.
TEST_F(ComputerControlTest, WithFallsOnlyInTheRingTheApproachBoxStaysInTheRing) {
    struct Case {
        const char* what;
        int rules, attitude, job, state;
        float focusX, focusY;
        float x1, x2, y1, y2;
    } const cases[] = {
        {"falls anywhere: he follows", 0, 2, kJobWrestler, 1, 400, 250, 380, 420, 245, 255},
        {"man on the right floor", 1, 2, kJobWrestler, 1, 400, 250, 160, 200, 245, 255},
        {"man on the left floor", 2, 3, kJobWrestler, 1, -400, 250, -200, -140, 245, 255},
        {"man on the front floor", 1, 2, kJobWrestler, 1, 0, 430, -20, 20, 300, 310},
        {"man in the ring: untouched", 1, 2, kJobWrestler, 1, 100, 250, 80, 120, 245, 255},
        {"loose follow wider than the ring's depth", 1, 7, kJobWrestler, 1, 0, 430, -200, 200, 170, 310},
        // Not for the fall's sake: a referee asked to no fall stays in the ring, a few steps
        // inside the ropes (README: 'A computer referee goes out of the ring only to a fall
        // ...'), wherever falls count.
        {"a referee with no fall to go to", 1, 2, kJobReferee, 1, 400, 250, 150, 160, 245, 255},
        {"a referee with no fall to go to, falls anywhere", 0, 2, kJobReferee, 1, 400, 250, 150, 160, 245, 255},
        {"an eliminated man goes where he likes", 1, 6, kJobWrestler, 2, 400, 250, 345, 455, 240, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        rules = c.rules;
        pJob[1] = c.job;
        pMatchState[1] = c.state;
        wX[2] = c.focusX;
        pY[2] = c.focusY;
        pZ[2] = static_cast<int>(c.focusY);
        pWalkAtt[1] = c.attitude;
        pSatisfied[1] = 5;
        cpuIntensity = 100000;
        ComputerControl(1);
        EXPECT_FLOAT_EQ(wTX1[1], c.x1);
        EXPECT_FLOAT_EQ(wTX2[1], c.x2);
        EXPECT_FLOAT_EQ(pTY1[1], c.y1);
        EXPECT_FLOAT_EQ(pTY2[1], c.y2);
    }
}

TEST_F(ComputerControlTest, ADownedFocusTurnsTheNearApproachesIntoClosingIn) {
    pDown[2] = 1;
    for (int attitude : {4, 5, 6}) {
        pWalkAtt[1] = attitude;
        pSatisfied[1] = 5;
        cpuIntensity = 100000;
        ComputerControl(1);
        EXPECT_EQ(pWalkAtt[1], 2) << attitude;
    }
}

TEST_F(ComputerControlTest, SteersIntoTheBoxRestsThereAndDoesNotTurnStraightBack) {
    struct Case {
        float x, y;
        const char* pressed;
    } const cases[] = {
        {0, 250, "---R"}, {200, 250, "--L-"}, {100, 300, "U---"}, {100, 200, "-D--"}, {0, 300, "U--R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        SetUp();
        wX[1] = c.x;
        pY[1] = c.y;
        pZ[1] = static_cast<int>(c.y);
        pWalkAtt[1] = 2;
        cpuIntensity = 100000;
        ComputerControl(1);
        EXPECT_EQ(directions(1), c.pressed);
    }
    // Inside the box: nothing pressed, and the rest counter holds it there.
    SetUp();
    wX[1] = 100;
    pY[1] = 250;
    pWalkAtt[1] = 7;
    ComputerControl(1);
    EXPECT_EQ(directions(1), "----");
    EXPECT_EQ(pSatisfied[1], 20);
    // A press to the right blocks a press to the left for the next ticks.
    SetUp();
    wX[1] = 0;
    pWalkAtt[1] = 2;
    cpuIntensity = 100000;
    ComputerControl(1);
    ASSERT_EQ(cRight[1], 1);
    clearFlags(1);
    wX[1] = 300;
    ComputerControl(1);
    EXPECT_EQ(cLeft[1], 0) << "the hysteresis cancels the reverse press";
}

TEST_F(ComputerControlTest, AttacksAStandingOpponentInReachByTheRoll) {
    wX[2] = 30;
    pAnim[2] = kAnimStanding;
    int pressed[4] = {};   // big, punch, kick, grab
    for (int tick = 0; tick < 2000; ++tick) {
        clearFlags(1);
        pSatisfied[1] = 5;
        AttackScan(1);
        pressed[0] += cBig[1];
        pressed[1] += cPunch[1];
        pressed[2] += cKick[1];
        pressed[3] += cGrab[1];
        EXPECT_EQ(cBig[1] + cPunch[1] + cKick[1] + cGrab[1], 1) << "the hardest level attacks every tick";
    }
    // The roll runs 0..16 at this level (17 is never drawn): odds 1 : 7 : 3 : 6 of 17.
    EXPECT_NEAR(pressed[0] / 2000.0, 1.0 / 17, 0.02);
    EXPECT_NEAR(pressed[1] / 2000.0, 7.0 / 17, 0.04);
    EXPECT_NEAR(pressed[2] / 2000.0, 3.0 / 17, 0.03);
    EXPECT_NEAR(pressed[3] / 2000.0, 6.0 / 17, 0.04);
    EXPECT_EQ(pFoc[1], 2);
}

TEST_F(ComputerControlTest, WhoIsAttackedAndHow) {
    struct Case {
        const char* what;
        float otherX;
        int facing;     // pDir of slot 1
        int anim, down, job, team;
        bool attacks;   // any of punch, kick, big, grab
    } const cases[] = {
        {"in reach, faced", 30, 0, kAnimStanding, 0, 0, 2, true},
        {"in reach, back turned: turns first", 30, 1, kAnimStanding, 0, 0, 2, false},
        {"out of reach", 60, 0, kAnimStanding, 0, 0, 2, false},
        {"a team-mate", 30, 0, kAnimStanding, 0, 0, 1, false},
        {"a referee", 30, 0, kAnimStanding, 0, 1, 2, false},
        {"being moved by a throw", 30, 0, kAnimHeld, 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        wX[2] = c.otherX;
        pDir[1] = c.facing;
        pAnim[2] = c.anim;
        pDown[2] = c.down;
        pJob[2] = c.job;
        pTeam[2] = c.team;
        AttackScan(1);
        EXPECT_EQ(cBig[1] + cPunch[1] + cKick[1] + cGrab[1] > 0, c.attacks);
        WayOut(1);
        if (c.facing == 1) {
            EXPECT_EQ(cRight[1], 1) << "turns to face him";
        }
    }
}

TEST_F(ComputerControlTest, KicksAPinnerToBreakThePinAndPinsAnOpponentDownForLong) {
    wX[2] = 30;
    pAnim[2] = kAnimPinning;
    AttackScan(1);
    EXPECT_EQ(cKick[1], 1);
    EXPECT_EQ(cPunch[1] + cGrab[1], 0);

    SetUp();
    wX[2] = 30;
    pDown[2] = 1;
    pAnim[2] = kAnimLying;
    pDT[2] = 300;   // odds of one in 1: a pin every tick
    AttackScan(1);
    EXPECT_EQ(cPin[1], 1);
    rules = 1;
    pInside[2] = 0;
    clearFlags(1);
    AttackScan(1);
    EXPECT_EQ(cPin[1], 0) << "no pin where a fall would not count";
}

// No pin is pressed at a man a pin cannot start on, and so none takes the blows pressed with
// it away: beside a man another pins, the kick that breaks the pin stands. Pressed at the
// pinned man every tick, the pin cleared the kick at his pinner, no pin started, and a man
// trod beside the two for as long as the pin lasted (a quarter of a minute in an Iron Man
// of twenty).
TEST_F(ComputerControlTest, PressesNoPinAtAManAnotherPinsOrHolds) {
    struct Case {
        const char* what;
        int anim, grappler;   // of the man on the mat
        bool kicksThePinner;
    } const cases[] = {
        {"pinned by the man beside him", kAnimPinned, 0, true},
        {"lying in the grip of a man out of reach", kAnimLying, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        no_plays = no_wrestlers = 3;
        constexpr int kOther = 2, kOnTheMat = 3;
        wX[kOther] = c.kicksThePinner ? 20 : 200;
        pAnim[kOther] = c.kicksThePinner ? kAnimPinning : kAnimStanding;
        wX[kOnTheMat] = 30;
        pAnim[kOnTheMat] = c.anim;
        pDown[kOnTheMat] = 1;
        pDT[kOnTheMat] = 300;   // odds of one in 1: a pin every tick he could be pinned
        pGrappler[kOnTheMat] = c.grappler;
        AttackScan(1);
        EXPECT_EQ(cPin[1], 0);
        if (c.kicksThePinner) {
            EXPECT_EQ(cKick[1], 1);
        }
    }
}

// Stomps draw no blood: where only blood wins, a man on the mat is left to get up; one who
// cannot, badly injured, is grabbed, to be lifted into a lock-up or held on the mat, where
// he can be cut, but never stomped.
TEST_F(ComputerControlTest, WorksOverADownedManOnlyWhereThatCanWin) {
    struct Case {
        const char* what;
        int pinsOn, kosOn, bleedsOn, injury;
        bool stomps, grabs;
    } const cases[] = {
        {"falls count", 1, 0, 0, 0, true, true},
        {"knock-outs count", 0, 1, 0, 0, true, true},
        {"blood and falls count", 1, 0, 1, 0, true, true},
        {"only blood counts", 0, 0, 1, 0, false, false},
        {"only blood counts, a man injured", 0, 0, 1, 1, false, false},
        {"only blood counts, a man badly injured", 0, 0, 1, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pins = c.pinsOn;
        subs = injs = 0;
        kos = c.kosOn;
        bleeds = c.bleedsOn;
        wX[2] = 30;
        pDown[2] = 1;
        pAnim[2] = kAnimLying;
        pInjured[2] = c.injury;
        int stomps = 0, grabs = 0;
        for (int tick = 0; tick < 50; ++tick) {
            clearFlags(1);
            AttackScan(1);
            stomps += cKick[1] + cBig[1];
            grabs += cGrab[1];
        }
        EXPECT_EQ(stomps > 0, c.stomps);
        EXPECT_EQ(grabs > 0, c.grabs);
    }
}

TEST_F(ComputerControlTest, AFocusDrawWithNobodyEligibleKeepsTheOldFocusAndEnds) {
    struct Case {
        const char* what;
        int plays;
        int jobs[4];
        int teamsOf[4];
    } const cases[] = {
        {"a match of one", 1, {0, 0, 0, 0}, {0, 1, 1, 1}},
        {"one wrestler and referees", 3, {0, 0, 1, 1}, {0, 1, 2, 3}},
        {"everyone on one team", 3, {0, 0, 0, 0}, {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        no_plays = no_wrestlers = c.plays;
        for (int i = 1; i <= 3; ++i) {
            pJob[i] = c.jobs[i];
            pTeam[i] = c.teamsOf[i];
        }
        pFoc[1] = 0;
        for (int tick = 0; tick < 3000; ++tick) ComputerControl(1);
        EXPECT_EQ(pFoc[1], 0);
        // And a referee alone with nobody to watch.
        pJob[1] = 1;
        no_plays = 1;
        for (int tick = 0; tick < 3000; ++tick) ComputerControl(1);
    }
}

}  // namespace

// A wrestler whose man lies down sets off for a corner post now and then: he leaves his
// man alone and presses towards the nearest corner. Nobody else does.
TEST_F(ComputerControlTest, OnlyAWrestlerFreeToFlyHeadsForAPostWhenHisManIsDown) {
    struct Case {
        const char* what;
        int job, inside, bell, legal;
        bool heads;
    };
    const Case cases[] = {
        {"a wrestler in the ring", kJobWrestler, 1, 1, 1, true},
        {"a referee", kJobReferee, 1, 1, 1, false},
        {"a wrestler on the floor", kJobWrestler, 0, 1, 1, false},
        {"before the bell", kJobWrestler, 1, 0, 1, false},
        {"a tag partner who is not the legal man", kJobWrestler, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pJob[1] = c.job;
        pInside[1] = c.inside;
        matchstate = c.bell;
        if (c.legal == 0) {
            teams = kTagTeams;
            pTeam[1] = pTeam[3] = 1;
            pTeam[2] = 2;
            tmLegal[1] = 3;
        }
        wX[1] = 40;
        pY[1] = 200;
        pDown[2] = 1;
        pAnim[2] = kAnimLying;
        int headingAt = 0;
        for (int t = 1; t <= 3000 && headingAt == 0; ++t) {
            for (int* f : {cUp, cDown, cLeft, cRight, cPunch, cKick, cBig, cGrab, cPin, cPick, cBurn, cTaunt}) f[1] = 0;
            ComputerControl(1);
            if (pClimbAim[1] == 1) headingAt = t;
        }
        EXPECT_EQ(headingAt != 0, c.heads);
        if (headingAt == 0) continue;
        EXPECT_EQ(directions(1), "U--R") << "towards the back right corner";
        for (int* f : {cPunch, cKick, cBig, cGrab, cPin}) EXPECT_EQ(f[1], 0);
    }
}

// A man who sits on a corner post past the while he is left alone there: which computer
// man goes up after him, and where that man walks. Slots 1 and 2 are computer men in the
// ring, 1 the nearer to the back right post; slot 3 is a player's man who has sat on top
// of that post for that while.
namespace {

constexpr int kNearer = 1, kFarther = 2, kPercher = 3;

struct Perch {
    float x, depth;
};
constexpr Perch kBackRight{kBackPerchX, kBackPerchDepth}, kBackLeft{-kBackPerchX, kBackPerchDepth};
constexpr Perch kFrontRight{kFrontPerchX, kFrontPerchDepth}, kFrontLeft{-kFrontPerchX, kFrontPerchDepth};

void perchOn(int s, const Perch& p) {
    wX[s] = p.x;
    pY[s] = p.depth;
    pAnim[s] = kAnimPerch;
    pAnimTim[s] = kPerchLeftAlone;
    pReady[s] = 0;
}

void aManOnTheBackRightPost() {
    no_plays = no_wrestlers = 3;
    wX[kNearer] = -100;
    pY[kNearer] = 250;
    wX[kFarther] = -150;
    pY[kFarther] = 300;
    pFoc[kNearer] = pFoc[kFarther] = kPercher;
    pControl[kPercher] = kKeyboardControl;
    perchOn(kPercher, kBackRight);
}

void tagSides(int legalOfTheirSide, int legalOfHis) {
    teams = kTagTeams;
    pTeam[kNearer] = pTeam[kFarther] = 2;
    pTeam[kPercher] = 1;
    tmLegal[2] = legalOfTheirSide;
    tmLegal[1] = legalOfHis;
}

}  // namespace

TEST_F(ComputerControlTest, TheNearestComputerManFreeToGoWhoMayFightHimGoesUpAfterHim) {
    struct Case {
        const char* what;
        void (*set)();
        int goes;   // the slot that goes up after him, or 0
    };
    const Case cases[] = {
        {"he has sat there the while", [] {}, kNearer},
        {"a tick short of it", [] { pAnimTim[kPercher] = kPerchLeftAlone - 1; }, 0},
        {"the nearer man dazed", [] { pDazed[kNearer] = 1; }, kFarther},
        {"the nearer man lying down",
         [] {
             pDown[kNearer] = 1;
             pAnim[kNearer] = kAnimLying;
         },
         kFarther},
        {"the nearer man held in a move", [] { pAnim[kNearer] = kAnimHeld; }, kFarther},
        {"the nearer man holding another in a hold", [] { pAnim[kNearer] = kFirstAnimStandingHold; }, kFarther},
        {"the nearer man roaming after a target he gave up", [] { pDetour[kNearer] = 30; }, kFarther},
        {"the nearer man on the percher's side", [] { pTeam[kNearer] = pTeam[kPercher]; }, kFarther},
        {"the nearer man a player's", [] { pControl[kNearer] = kKeyboardControl; }, kFarther},
        {"the nearer man a referee", [] { pJob[kNearer] = kJobReferee; }, kFarther},
        {"the farther man on his way up the post already", [] { pAnim[kFarther] = kAnimUpBackRight; }, 0},
        {"the farther man climbing another post", [] { pAnim[kFarther] = kAnimUpFrontLeft; }, kNearer},
        {"the percher flies off", [] { pAnim[kPercher] = kAnimFlyingAttack; }, 0},
        {"the percher climbs down", [] { pAnim[kPercher] = kAnimDownBackRight; }, 0},
        {"the percher out of the match", [] { pMatchState[kPercher] = kSlotOut; }, 0},
        {"before the bell", [] { matchstate = 0; }, 0},
        {"once the match is over", [] { matchstate = 2; }, 0},
        {"tag: the other side's legal man, though its partner stands nearer", [] { tagSides(kFarther, kPercher); },
         kFarther},
        {"tag: the percher no legal man", [] { tagSides(kFarther, 4); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        aManOnTheBackRightPost();
        c.set();
        for (int i : {kNearer, kFarther}) {
            const CornerPost* post = PostToKnockOff(i);
            EXPECT_EQ(post != nullptr, i == c.goes) << "slot " << i;
            if (post != nullptr) {
                EXPECT_EQ(post->climb, kAnimUpBackRight) << "slot " << i;
            }
        }
    }
}

// He walks to the post the man sits on, wherever the nearest post to him stands, leaving
// the men in his reach alone, and the climb is his aim; from the floor he makes for the
// ropes first.
TEST_F(ComputerControlTest, TheComputerManWhoGoesUpWalksIntoThatPostsCorner) {
    struct Case {
        const char* what;
        Perch perch;
        float x, depth;
        int inside;
        const char* presses;
        int carrying = 0;   // an item in his arms, which he puts down
    };
    const Case cases[] = {
        {"across the ring from the back right post", kBackRight, -100, 250, 1, "U--R"},
        {"beside the back right post, for the front left one", kFrontLeft, 150, 200, 1, "-DL-"},
        {"beside the back left post, for the front right one", kFrontRight, -150, 200, 1, "-D-R"},
        {"in the back left corner, pushing at its post", kBackLeft, -185, 176, 1, "U-L-"},
        // Down the front rope line a push down is one at the ropes too: across first.
        {"in the front right corner, short of the ring's edge", kFrontRight, 185, 305, 1, "---R"},
        {"in the front right corner at the ring's edge, pushing at its post", kFrontRight, 200, 305, 1, "-D-R"},
        {"on the front floor, for the back right post", kBackRight, 0, 450, 0, "U--R"},
        {"with an item in his arms", kBackRight, -100, 250, 1, "U--R", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        aManOnTheBackRightPost();
        perchOn(kPercher, c.perch);
        wX[kNearer] = c.x;
        pY[kNearer] = c.depth;
        pZ[kNearer] = static_cast<int>(c.depth);
        pInside[kNearer] = c.inside;
        pCarrying[kNearer] = c.carrying;
        // Another player's man in his reach, facing him, whom he would take on otherwise.
        pControl[kFarther] = kKeyboardControl;
        wX[kFarther] = c.x + 20;
        pY[kFarther] = c.depth;
        pZ[kFarther] = static_cast<int>(c.depth);
        pInside[kFarther] = c.inside;
        pDir[kNearer] = 0;
        for (int t = 0; t < 3; ++t) {
            clearFlags(kNearer);
            ComputerControl(kNearer);
        }
        EXPECT_EQ(directions(kNearer), c.presses);
        for (int* f : {cPunch, cKick, cBig, cGrab, cPin}) EXPECT_EQ(f[kNearer], 0);
        EXPECT_EQ(cPick[kNearer], c.carrying > 0 ? 1 : 0) << "he puts down what he carries";
        // On the floor his way out of a blocked step is any walker's.
        EXPECT_EQ(pClimbAim[kNearer], c.inside == 1 ? kClimbToKnockOff : kNoClimb);
    }
}

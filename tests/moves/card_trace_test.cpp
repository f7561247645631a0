// Cards played tick by tick: the poses a card gives both wrestlers at the ticks where it
// changes, in both move directions, and what its impacts and its end hand over.
#include <gtest/gtest.h>

#include <vector>

#include "grapple_fixture.h"
#include "state/anim_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"

namespace {

constexpr int A = 2, V = 1;   // the victim's own step runs first in every tick
constexpr float kStartY = 250;

// Both wrestlers' pose after a tick, given for a move made facing +x from x 0.
struct Pose {
    int frame;
    float x, y;
    int dir;
};
struct TracePoint {
    int tick;
    Pose a, v;
};

class CardTrace : public Grapple {
protected:
    // Starts move m with the attacker at x 0 facing dir and the victim 30 in front of
    // him, facing back.
    void start(int m, int dir) {
        const float ahead = dir == 0 ? 30.0f : -30.0f;
        Place(A, 0, kStartY, dir);
        Place(V, ahead, kStartY, 1 - dir);
        StartLinkedMove(A, V, m);
    }

    // Plays the move to each point of the trace and compares both poses; with dir 1 every
    // x and facing of the trace is mirrored.
    void expectTrace(int m, int dir, const std::vector<TracePoint>& trace) {
        SCOPED_TRACE(::testing::Message() << "move " << m << " facing " << dir);
        start(m, dir);
        int at = 0;
        for (const TracePoint& p : trace) {
            Steps(p.tick - at);
            at = p.tick;
            SCOPED_TRACE(::testing::Message() << "tick " << p.tick);
            expectPose(A, p.a, dir);
            expectPose(V, p.v, dir);
        }
    }

    static void expectPose(int slot, const Pose& p, int dir) {
        const float x = dir == 0 ? p.x : -p.x;
        EXPECT_EQ(pFrame[slot], p.frame) << "slot " << slot;
        EXPECT_FLOAT_EQ(wX[slot], x) << "slot " << slot;
        EXPECT_FLOAT_EQ(pY[slot], p.y) << "slot " << slot;
        EXPECT_EQ(pDir[slot], dir == 0 ? p.dir : 1 - p.dir) << "slot " << slot;
    }
};

TEST_F(CardTrace, BodySlamPosesBothWrestlersFromTheAttackersSnapshot) {
    // Rows apply from the tick after their threshold; tick 50 still shows row 40.
    const std::vector<TracePoint> trace = {
        {0, {700, 0, 250, 0}, {710, 30, 250, 1}},     {10, {700, 0, 250, 0}, {710, 30, 250, 1}},
        {11, {726, 0, 250, 0}, {758, 36, 253, 1}},    {26, {728, 0, 250, 0}, {889, 7, 173, 0}},
        {41, {726, 0, 250, 0}, {890, 34, 186, 0}},    {50, {726, 0, 250, 0}, {890, 34, 186, 0}},
        {51, {727, 5, 248, 0}, {856, 62, 238, 0}},    {75, {727, 8, 250, 0}, {836, 69, 264, 0}},
    };
    for (int dir : {0, 1}) {
        attStr[A] = 1000;   // a botch would stop the trace: one chance in 200
        expectTrace(104, dir, trace);
        // The end, after tick 75: the attacker stands ready in frame 724, the victim lies.
        Steps(1);
        EXPECT_EQ(pAnim[A], kAnimStanding);
        EXPECT_EQ(pReady[A], 1);
        EXPECT_EQ(pFrame[A], 724);
        EXPECT_EQ(pAnim[V], kAnimLying);
        EXPECT_EQ(pGrappling[A], 0);
        EXPECT_EQ(pGrappler[V], 0);
        EXPECT_EQ(pFrame[V], 370);
        EXPECT_EQ(pHealth[V], 197);
        EXPECT_EQ(pDT[V], 16);
    }
}

// The press slam's long hold: the rows from 95 write no x and no facing, so the arrow held
// (none here) and row 75 keep placing both; the attacker is free at once in his last frame.
TEST_F(CardTrace, SuperPressSlamHoldsTheVictimUpAndLetsTheAttackerGoAtOnce) {
    const std::vector<TracePoint> trace = {
        {10, {700, 0, 250, 0}, {710, 30, 250, 1}},   {11, {793, 8, 270, 0}, {720, 41, 250, 1}},
        {36, {1, 8, 250, 0}, {769, 29, 220, 1}},     {56, {918, 8, 250, 0}, {876, -1, 166, 0}},
        {76, {919, 8, 250, 0}, {887, -1, 158, 0}},   {96, {918, 8, 250, 0}, {876, -1, 166, 0}},
        {116, {919, 8, 250, 0}, {887, -1, 158, 0}},  {175, {919, 8, 250, 0}, {887, -1, 158, 0}},
        {176, {700, 8, 250, 0}, {888, 42, 162, 0}},  {186, {951, 5, 250, 0}, {896, 66, 238, 0}},
        {215, {950, 5, 250, 0}, {860, 79, 264, 0}},
    };
    for (int dir : {0, 1}) {
        expectTrace(256, dir, trace);
        Steps(1);
        EXPECT_EQ(pAnim[A], kAnimStanding);
        EXPECT_EQ(pReady[A], 1);
        EXPECT_EQ(pFrame[A], 950);
        EXPECT_EQ(pAnim[V], kAnimLying);
        EXPECT_FLOAT_EQ(pY[V], 250);
        EXPECT_EQ(pDir[V], dir);
    }
}

// The stunner's first row changes only frames: both stand where the lock-up left them,
// the victim at its own x and facing, until row 25.
TEST_F(CardTrace, StunnerStrikesWhereBothStandThenDropsTheVictimFacingTheMovesWay) {
    const std::vector<TracePoint> trace = {
        {11, {231, 0, 250, 0}, {300, 30, 250, 1}},   {25, {231, 0, 250, 0}, {300, 30, 250, 1}},
        {26, {702, 7, 250, 0}, {10, 35, 250, 1}},    {36, {747, 1, 250, 1}, {11, 25, 248, 1}},
        {51, {816, -7, 253, 1}, {778, 29, 235, 1}},  {61, {816, -12, 299, 1}, {778, 28, 270, 1}},
        {90, {813, -13, 300, 1}, {876, 26, 251, 1}},
    };
    for (int dir : {0, 1}) {
        expectTrace(250, dir, trace);
        Steps(1);
        EXPECT_EQ(pAnim[A], kAnimRiseAfterHold);
        EXPECT_EQ(pFrame[A], 402);
        EXPECT_EQ(pDir[A], 1 - dir) << "he keeps the last row's facing";
        EXPECT_EQ(pAnim[V], kAnimLying);
        EXPECT_EQ(pDir[V], dir) << "the victim faces the move's way";
    }
}

// The frog splash: the blow, both landing, the victim left lying 100 in front while the
// attacker dives onto it, and the end past it (the crouch at 61 is no mirror and is
// checked on its own).
TEST_F(CardTrace, FrogSplashLandsBothThenDivesOntoTheLyingVictim) {
    const std::vector<TracePoint> trace = {
        {35, {700, 0, 250, 0}, {710, 30, 250, 1}},   {36, {259, 16, 248, 0}, {306, 62, 254, 1}},
        {51, {262, 15, 275, 0}, {360, 80, 250, 1}},  {86, {147, 30, 242, 0}, {370, 100, 250, 1}},
        {96, {877, 46, 192, 0}, {373, 100, 250, 1}}, {106, {877, 63, 217, 0}, {373, 100, 250, 1}},
        {116, {473, 95, 244, 0}, {831, 100, 267, 1}}, {131, {896, 158, 250, 0}, {829, 100, 267, 1}},
        {150, {834, 180, 250, 0}, {829, 100, 267, 1}},
    };
    for (int dir : {0, 1}) {
        expectTrace(270, dir, trace);
        EXPECT_EQ(pAnim[V], kAnimLying) << "lying inside the move";
        EXPECT_EQ(pGrappler[V], A);
        Steps(1);
        EXPECT_EQ(pAnim[A], kAnimRiseAfterHold);
        EXPECT_EQ(pFrame[A], 402);
        EXPECT_EQ(pAnim[V], kAnimLying);
        EXPECT_EQ(pGrappler[V], 0);
        EXPECT_FLOAT_EQ(pY[V], 250);
    }
}

TEST_F(CardTrace, FacebusterKicksInPlaceThenDrivesTheVictimDown) {
    // From tick 11 to 25 only frames and layers change; the events come after the rows.
    const std::vector<TracePoint> trace = {
        {0, {700, 0, 250, 0}, {710, 30, 250, 1}},     {10, {700, 0, 250, 0}, {710, 30, 250, 1}},
        {11, {231, 0, 250, 0}, {300, 30, 250, 1}},    {25, {231, 0, 250, 0}, {300, 30, 250, 1}},
        {30, {724, -17, 250, 0}, {786, 46, 268, 1}},  {46, {756, -35, 225, 0}, {876, 21, 188, 1}},
        {56, {805, -60, 259, 0}, {882, -7, 222, 1}},  {85, {810, -78, 298, 0}, {882, -21, 265, 1}},
    };
    for (int dir : {0, 1}) {
        SetUp();
        expectTrace(272, dir, trace);
        Steps(1);
        expectPose(A, {402, -78, 250, 0}, dir);
        expectPose(V, {372, -21, 247, 0}, dir);
        EXPECT_EQ(pAnim[A], kAnimRiseAfterHold);
        EXPECT_EQ(pAnim[V], kAnimLying);
        EXPECT_EQ(pGrappling[A], 0);
        EXPECT_EQ(pGrappler[V], 0);
    }
}

TEST_F(CardTrace, TheVictimKeepsItsOwnLayerUntilTheFirstRow) {
    Place(A, 0, kStartY, 0);
    Place(V, 30, kStartY, 1);
    pZ[V] = 260;
    StartLinkedMove(A, V, 272);
    Steps(10);
    EXPECT_EQ(pZ[V], 260);
    Steps(1);
    EXPECT_EQ(pZ[V], 248);
    EXPECT_EQ(pZ[A], 251);
}

TEST_F(CardTrace, FlatlinerCarriesBothBackwardsAndMirrorsWhole) {
    const std::vector<TracePoint> trace = {
        {11, {796, 4, 271, 0}, {70, 29, 250, 1}},    {31, {720, 12, 250, 0}, {721, 27, 250, 1}},
        {66, {728, 12, 250, 0}, {724, 23, 232, 1}},  {76, {840, -35, 226, 0}, {883, -29, 191, 1}},
        {86, {860, -50, 240, 0}, {862, -50, 234, 1}}, {96, {822, -62, 266, 0}, {862, -57, 262, 1}},
    };
    for (int dir : {0, 1}) {
        SetUp();
        expectTrace(280, dir, trace);
        Steps(20);
        expectPose(A, {370, -62, 250, 0}, dir);
        expectPose(V, {372, -57, 250, 1}, dir);
        EXPECT_EQ(pAnim[A], kAnimGetUp);
    }
}

TEST_F(CardTrace, LowBlowHasAPoseOfItsOwnAndTheVictimLiesFromTheBlow) {
    const std::vector<TracePoint> trace = {
        {0, {490, 0, 250, 0}, {732, 30, 250, 1}},   {10, {490, 0, 250, 0}, {732, 30, 250, 1}},
        {11, {921, 1, 250, 0}, {735, 30, 250, 1}},  {26, {921, 1, 250, 0}, {308, 30, 251, 1}},
        {51, {921, 1, 250, 0}, {310, 2, 254, 0}},   {76, {402, 1, 245, 0}, {360, -9, 250, 0}},
    };
    for (int dir : {0, 1}) {
        SetUp();
        expectTrace(279, dir, {trace.begin(), trace.begin() + 3});
        EXPECT_EQ(pDown[V], 0);
        Steps(4);
        EXPECT_EQ(pDown[V], 1) << "down from the blow on, still held";
        EXPECT_EQ(pAnim[V], kAnimHeld);
        SetUp();
        expectTrace(279, dir, trace);
        Steps(10);
        expectPose(A, {402, 1, 250, 0}, dir);
        expectPose(V, {372, -9, 250, 0}, dir);
        EXPECT_EQ(pAnim[A], kAnimRiseAfterHold);
    }
}

TEST_F(CardTrace, JackknifePowerbombLeavesTheAttackerStandingFree) {
    for (int dir : {0, 1}) {
        SetUp();
        expectTrace(278, dir, {{101, {730, 2, 251, 0}, {758, -2, 205, 1}}, {180, {1, 0, 250, 0}, {370, 45, 250, 1}}});
        Steps(1);
        expectPose(A, {1, 0, 250, 0}, dir);
        expectPose(V, {372, 45, 250, 1}, dir);
        EXPECT_EQ(pAnim[A], kAnimStanding);
        EXPECT_EQ(pReady[A], 1);
        EXPECT_EQ(pAnimTim[A], 0);
        EXPECT_EQ(pAnim[V], kAnimLying);
    }
}

}  // namespace

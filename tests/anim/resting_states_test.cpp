// Standing and walking: the breath and walk cycles by phase, and what standing clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/anims.h"
#include "anim/resting_states.h"
#include "state/slots.h"

namespace {

constexpr int kStand = 300, kRun = 20;

class Resting : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        pStandFrame[1] = kStand;
        pRunFrame[1] = kRun;
        pBreathe[1] = 150;
    }
    // The frames shown over n steps in animation anim.
    static std::vector<int> frames(int anim, int n) {
        std::vector<int> shown;
        for (int k = 0; k < n; ++k) {
            pAnim[1] = anim;
            Anims(1);
            shown.push_back(pFrame[1]);
        }
        return shown;
    }
    // Lengths of the runs of equal frames, e.g. {a,a,b,b,b} -> {2,3}.
    static std::vector<int> runLengths(const std::vector<int>& shown) {
        std::vector<int> lengths;
        for (std::size_t k = 0; k < shown.size(); ++k)
            if (k == 0 || shown[k] != shown[k - 1]) lengths.push_back(1);
            else ++lengths.back();
        return lengths;
    }
};

}  // namespace

TEST_F(Resting, BreathCycleLastsOneTickMoreThanItsLength) {
    struct Case {
        int breathe;
        int startPhase;          // pLoopTim on arrival
        std::vector<int> runs;   // stand, breath, stand... over two cycles and a tick
    };
    const Case cases[] = {
        // From phase 0 the first step shows phase 1.
        {150, 0, {75, 75, 76, 75, 1}},
        {20, 0, {10, 10, 11, 10, 1}},
        // Left at or past the cycle's end by another loop: the first step is phase 0.
        {20, 20, {11, 10, 11, 10}},
        {20, 90, {11, 10, 11, 10}},
        // Odd lengths: phases 0..10 stand, 11..21 breathe.
        {21, -1, {11, 11, 11, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("breathe " + std::to_string(c.breathe) + " from " + std::to_string(c.startPhase));
        pBreathe[1] = c.breathe;
        pLoopTim[1] = c.startPhase;
        int total = 0;
        for (int n : c.runs) total += n;
        const std::vector<int> shown = frames(kAnimStanding, total);
        EXPECT_EQ(runLengths(shown), c.runs);
        EXPECT_EQ(shown.front(), kStand);
        EXPECT_EQ(shown[c.runs[0]], kStand + kBreathFrameOffset);
    }
}

TEST_F(Resting, WalkCycleShowsItsFramesByPhase) {
    struct Case {
        int phaseBefore;   // pLoopTim left by the step before
        int phase;         // the phase this step shows
        int frame;
    };
    const Case cases[] = {
        {-1, 0, kRun},     {7, 8, kRun},       {8, 9, kRun + 1},  {15, 16, kRun + 1},
        {16, 17, kRun},    {23, 24, kRun},     {24, 25, kRun + 2}, {31, 32, kRun + 2},
        {32, 0, kRun},     // the cycle is 33 ticks
        {40, 0, kRun},     // left past the end by another loop: phase 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("after phase " + std::to_string(c.phaseBefore));
        pLoopTim[1] = c.phaseBefore;
        pFrame[1] = 0;
        frames(kAnimWalking, 1);
        EXPECT_EQ(pLoopTim[1], c.phase);
        EXPECT_EQ(pFrame[1], c.frame);
    }
}

TEST_F(Resting, LoopPhaseCarriesFromWalkingIntoStanding) {
    // Nobody resets the loop counter on entry: after 30 walking ticks the breath goes on
    // from phase 30.
    pLoopTim[1] = -1;
    frames(kAnimWalking, 31);
    ASSERT_EQ(pLoopTim[1], 30);
    pBreathe[1] = 40;
    frames(kAnimStanding, 1);
    EXPECT_EQ(pLoopTim[1], 31);
    EXPECT_EQ(pFrame[1], kStand + kBreathFrameOffset);
}

TEST_F(Resting, StandingClearsOnlyItsOwnLinks) {
    // Slot 1 stands up out of slot 2's grapple, a pin count and a strike.
    pGrappler[1] = 2;
    pGrappling[2] = 1;
    pGrappling[1] = 3;
    pGrappler[3] = 1;
    pDown[1] = 1;
    pHurting[1] = 4;
    pCounting[1] = 5;
    pCounter[1] = 6;
    pCount[1] = 2;
    pCounter[5] = 1;
    pTapping[1] = 1;   // tapped out of a hold nobody was there to decide
    pAnim[1] = kAnimStanding;
    Anims(1);
    for (int* field : {pGrappler, pGrappling, pDown, pHurting, pCounting, pCounter, pCount, pTapping})
        EXPECT_EQ(field[1], 0);
    EXPECT_EQ(pGrappling[2], 1);
    EXPECT_EQ(pGrappler[3], 1);
    // A referee on his feet while he still counted slot 5 was taken out of that count:
    // the step's first block lets go of the man he counted as well, or nobody would
    // count that man again until he stood still.
    EXPECT_EQ(pCounter[5], 0);

    // Walking clears nothing.
    pGrappler[1] = 2;
    pDown[1] = 1;
    pAnim[1] = kAnimWalking;
    Anims(1);
    EXPECT_EQ(pGrappler[1], 2);
    EXPECT_EQ(pDown[1], 1);
}

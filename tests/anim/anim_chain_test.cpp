// The order of the animation step: hand-overs within one step only go forward, each
// block is looked at once, and numbers the chain does not know change nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "anim/anims.h"
#include "moves/ground_moves.h"
#include "moves/special_moves.h"
#include "moves/standing_moves.h"
#include "state/slots.h"
#include "stepping/anim_chain.h"

namespace {

// A log of which test block ran, with the counter it saw.
struct BlockRun {
    int block;
    int timer;
    bool operator==(const BlockRun&) const = default;
};
std::vector<BlockRun> runs;

void log(int block, int cyc) { runs.push_back({block, pAnimTim[cyc]}); }
// Block 5 starts 7 (further down) afresh; block 7 starts 5 (further up) afresh.
void block5(int cyc) {
    log(5, cyc);
    pAnim[cyc] = 7;
    pAnimTim[cyc] = 0;
}
void block6(int cyc) { log(6, cyc); }
void block7(int cyc) {
    log(7, cyc);
    pAnim[cyc] = 5;
    pAnimTim[cyc] = 0;
}
void everyone(int cyc) { log(-1, cyc); }

constexpr AnimBlock kTestChain[] = {{5, block5}, {6, block6}, {kEveryAnim, everyone}, {7, block7}};

class Chain : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        runs.clear();
    }
};

}  // namespace

TEST_F(Chain, HandOversRunForwardInTheSameStepAndBackwardOnTheNext) {
    struct Case {
        const char* what;
        int anim;
        std::vector<BlockRun> expected;
    };
    const Case cases[] = {
        // 5 hands to 7, which stands later: 7 runs at once and sees the reset counter;
        // the block that runs for everyone sits between them.
        {"forward", 5, {{5, 3}, {-1, 0}, {7, 0}}},
        // 7 hands to 5, which stands earlier: nothing more runs this step.
        {"backward", 7, {{-1, 3}, {7, 3}}},
        {"plain", 6, {{6, 3}, {-1, 3}}},
        {"unknown", 40, {{-1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runs.clear();
        pAnim[2] = c.anim;
        pAnimTim[2] = 3;
        RunAnimChain(kTestChain, 2);
        EXPECT_EQ(runs, c.expected);
    }
    // After "backward" set 5 the step before, the next step runs it, and it hands on.
    runs.clear();
    pAnim[2] = 7;
    RunAnimChain(kTestChain, 2);
    RunAnimChain(kTestChain, 2);
    EXPECT_EQ(runs, (std::vector<BlockRun>{{-1, 3}, {7, 3}, {5, 0}, {-1, 0}, {7, 0}}));
}

TEST_F(Chain, EveryNumberHasAtMostOneBlockAndMovesHaveNone) {
    // The step's chain and the three move routines share no number and none repeats one,
    // so no block can run twice in a step.
    std::set<int> seen;
    const std::span<const AnimBlock> chains[] = {AnimChain(), MovesChain(), MovesSpecChain(),
                                                 MovesGroundChain()};
    for (const auto& chain : chains)
        for (const AnimBlock& block : chain) {
            if (block.anim == kEveryAnim) continue;
            EXPECT_TRUE(seen.insert(block.anim).second) << "number " << block.anim << " twice";
        }
    // Grapple states and moves belong to the move routines alone (the style editor's
    // preview relies on it); the step's chain has no row for them.
    const auto movesOnly = [](int n) {
        return (n >= 70 && n <= 81) || n == 99 || (n >= 100 && n <= 149) || (n >= 250 && n <= 282) ||
               (n >= 300 && n <= 305) || (n >= 400 && n <= 437) || n == 500;
    };
    for (const AnimBlock& block : AnimChain()) EXPECT_FALSE(movesOnly(block.anim)) << block.anim;
    // Standing stands first of the numbered blocks: every action that ends by going back to
    // it shows its own last frame on the ending tick. Only the referee's links, which draw
    // nothing, come before it.
    const auto numbered =
        std::find_if(AnimChain().begin(), AnimChain().end(), [](const AnimBlock& b) { return b.anim != kEveryAnim; });
    ASSERT_NE(numbered, AnimChain().end());
    EXPECT_EQ(numbered->anim, 0);
}

TEST_F(Chain, TheStepCountsFirstAndLeavesUnknownNumbersAlone) {
    // A started action (counter 0) first runs with 1.
    pAnim[3] = 0;
    pAnimTim[3] = 0;
    pBreathe[3] = 150;
    pStandFrame[3] = 40;
    Anims(3);
    EXPECT_EQ(pAnimTim[3], 1);
    EXPECT_EQ(pFrame[3], 40);

    // A number nothing handles: the counter moves, nothing else.
    pAnim[4] = 599;
    pAnimTim[4] = 10;
    pFrame[4] = 123;
    wX[4] = 17.5f;
    pY[4] = 250;
    pGrappling[4] = 2;
    pLoopTim[4] = 9;
    Anims(4);
    EXPECT_EQ(pAnimTim[4], 11);
    EXPECT_EQ(pAnim[4], 599);
    EXPECT_EQ(pFrame[4], 123);
    EXPECT_EQ(wX[4], 17.5f);
    EXPECT_EQ(pY[4], 250);
    EXPECT_EQ(pGrappling[4], 2);
    EXPECT_EQ(pLoopTim[4], 9);
}

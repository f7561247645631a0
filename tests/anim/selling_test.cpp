// Selling, falling, lying and getting up, and the hurt break-up that frees whatever a
// hurt wrestler was holding on to.
#include <gtest/gtest.h>

#include "anim/anims.h"
#include "anim/pins.h"
#include "anim/selling.h"
#include "fight_fixture.h"
#include "match/condition.h"
#include "state/slot_condition.h"
#include "state/slots.h"

namespace {

using SellTests = Fight;

}  // namespace

// Condition(1) is what starts the fall here, from zero stun points and a health of 57, and the
// down time it sets is expected to be the health lost below kFullHealth plus ten.
TEST_F(SellTests, AFallSlidesLandsAndLiesThenHeGetsUpWithStunPointsBack) {
    Place(1, 0, 250, 0);
    pHP[1] = 0;
    pHealth[1] = 57;
    pFallDir[1] = 1;
    attEnd[1] = 1;
    Condition(1);
    ASSERT_EQ(pAnim[1], kAnimFall);
    EXPECT_EQ(pDT[1], kFullHealth - 57 + 10);
    for (int t = 1; t < kFallEnds; ++t) Anims(1);
    EXPECT_EQ(pAnim[1], kAnimFall);
    Anims(1);
    EXPECT_EQ(pAnim[1], kAnimLying);
    EXPECT_EQ(pDown[1], 1);   // the lying block ran in the same step
    // The slide carried him 25 toward -x, the way pFallDir 1 points.
    EXPECT_NEAR(wX[1], -25.0f, 0.01f);
    // The down time is cut to 3 so that three lying steps bring on the get-up, rather than waiting
    // out the value Condition set.
    pDT[1] = 3;
    Anims(1);
    Anims(1);
    Anims(1);
    ASSERT_EQ(pAnim[1], kAnimGetUp);
    for (int t = 0; t < kGetUpEnds; ++t) Anims(1);
    EXPECT_EQ(pAnim[1], kAnimStanding);
    EXPECT_EQ(pDown[1], 0);
    EXPECT_EQ(pHP[1], 10);   // 57 / 10 + 5
}

TEST_F(SellTests, ASellEndsByTickThirtyAndAtTenInTheSpecialState) {
    for (int special : {0, 1}) {
        // TEST_F runs SetUp only once, so each pass calls it again to clear the slot arrays left
        // by the previous case.
        SetUp();
        Place(1, 0, 250, 0);
        pSpecial[1] = special;
        Start(1, kAnimSellA);
        int ended = 0;
        // The loop stops on the first step that leaves him standing, so ended holds that tick, or
        // stays 0 if he never got there within kSellEnds steps.
        for (int t = 1; t <= kSellEnds && ended == 0; ++t) {
            Anims(1);
            if (pAnim[1] == kAnimStanding) ended = t;
        }
        // In the special state the sell must end exactly at kSellRecoversFrom; otherwise the test
        // accepts any tick from there up to kSellEnds.
        if (special == 1) EXPECT_EQ(ended, kSellRecoversFrom);
        else EXPECT_TRUE(ended >= kSellRecoversFrom && ended <= kSellEnds) << ended;
        EXPECT_EQ(pReady[1], 1);
    }
}

TEST_F(SellTests, AHurtSlotLetsGoOfEveryoneItHolds) {
    // Slot 1 pins slot 2 and is also linked as a grappler and a counted slot.
    Place(1, 0, 250, 0);
    Place(2, 10, 250, 0);
    Place(3, 40, 250, 0);
    // Each hold is linked from both ends, pPinning with pPinner and pGrappling with pGrappler, and
    // one step of the sell is expected to clear all four fields.
    pPinning[1] = 2;
    pPinner[2] = 1;
    pAnim[2] = kAnimPinned;
    pGrappling[1] = 3;
    pGrappler[3] = 1;
    Start(1, kAnimSellB);
    Anims(1);
    EXPECT_EQ(pAnim[2], kAnimKickOut);
    // Only the range is checked for the kick-out frame, not one particular frame.
    EXPECT_GE(pKickoutFrame[2], kFirstFrameKickOut);
    EXPECT_LE(pKickoutFrame[2], kLastFrameKickOut);
    EXPECT_EQ(pPinning[1], 0);
    EXPECT_EQ(pPinner[2], 0);
    EXPECT_EQ(pGrappling[1], 0);
    EXPECT_EQ(pGrappler[3], 0);
}

TEST_F(SellTests, AStruckSubmissionHolderRisesAndHisVictimLiesOnTheHoldsLine) {
    Place(1, 0, 250, 0);
    Place(2, 10, 262, 0);
    pSubmitting[1] = 2;
    // pInitY is the line the hold began on; both men are expected back on it, although they stand
    // at 250 and 262.
    pInitY[1] = 240;
    pCrouchFrame[1] = 402;
    Start(1, kAnimSellA);
    Anims(1);
    EXPECT_EQ(pAnim[1], kAnimRiseAfterHold);
    EXPECT_EQ(pFrame[1], 402);   // crouching on the same tick
    EXPECT_EQ(pAnim[2], kAnimLying);
    EXPECT_EQ(pY[1], 240.0f);
    EXPECT_EQ(pY[2], 240.0f);
    EXPECT_EQ(pSubmitting[1], 0);
}

TEST_F(SellTests, OnlyARestedLyingWrestlerCrawlsAndOnlyOnHisOwnSteps) {
    for (int downTime : {150, 250}) {
        SetUp();
        Place(1, 0, 250, 0);
        pAnim[1] = kAnimLying;
        pDT[1] = downTime;
        attEnd[1] = 1;
        for (int t = 0; t < 40; ++t) {
            // Left is pressed again before every step, so the press lasts all 40 steps whatever a
            // step does with it.
            cLeft[1] = 1;
            Anims(1);
        }
        // Away from where he faces: 0.4 on about half the ticks.
        if (downTime < kTooHurtToCrawl) EXPECT_LT(wX[1], -2.0f);
        else EXPECT_EQ(wX[1], 0.0f);
    }
}

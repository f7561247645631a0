// Taunts: the loop that earns heat for as long as Taunt is held, the taunt a player
// picks with the directions, and the special taunt that opens the special state.
#include <gtest/gtest.h>

#include "anim/anims.h"
#include "anim/taunts.h"
#include "fight_fixture.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

using TauntTests = Fight;

// Weapon kind 3, the one whose taunt earns two heat a loop once the bell has gone.
constexpr int kMicrophone = 3;

}  // namespace

TEST_F(TauntTests, EveryLoopHeldEarnsHeatAndAMicrophoneEarnsDoubleOnceTheMatchIsOn) {
    struct Case {
        const char* what;
        int kind;
        int bell;
        int heatPerLoop;
    };
    const Case cases[] = {
        {"empty-handed", 0, 1, 1},
        {"with the microphone", kMicrophone, 1, 2},
        {"with the microphone before the bell", kMicrophone, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // matchstate stands for the bell here: 1 after it, 0 before, and the microphone doubles
        // the heat only at 1.
        matchstate = c.bell;
        Place(1, 0, 250, 0);
        if (c.kind > 0) {
            weapType[1] = c.kind;
            pHolding[1] = 1;
        }
        pTauntSpeed[1] = 10;
        pTauntAtt[1] = 1;
        pControl[1] = 1;
        pLoopTim[1] = 0;
        Start(1, kAnimTaunt);
        // The first loop is 2 x 10 + 1 ticks long.
        for (int t = 0; t < 21; ++t) {
            cTaunt[1] = 1;
            Anims(1);
        }
        // Heat starts at 50, so one full loop leaves 51, or 52 with the microphone after the bell.
        EXPECT_EQ(pHeat[1], 50 + c.heatPerLoop);
        EXPECT_EQ(pAnim[1], kAnimTaunt);
        // Releasing Taunt ends the loop on the very next step and leaves him ready.
        cTaunt[1] = 0;
        Anims(1);
        EXPECT_EQ(pAnim[1], kAnimStanding);
        EXPECT_EQ(pReady[1], 1);
    }
}

TEST_F(TauntTests, APlayerPicksTheTauntWithTheDirections) {
    Place(1, 0, 250, 0);
    pControl[1] = 1;
    pTaunt1[1] = 1;
    pTaunt5[1] = 5;
    pTauntSpeed[1] = 80;
    Start(1, kAnimTaunt);
    // Left with Down picks taunt 5: pTauntAtt takes its number from pTaunt5, and the frame comes
    // from TauntFrameA at that number.
    cTaunt[1] = cLeft[1] = cDown[1] = 1;
    Anims(1);
    EXPECT_EQ(pTauntAtt[1], 5);
    EXPECT_EQ(pFrame[1], TauntFrameA[5]);
}

TEST_F(TauntTests, TheSpecialTauntOpensTheSpecialStateOnItsSecondTickAndEndsAtSixtyOne) {
    Place(1, 0, 250, 0);
    pHeat[1] = 100;
    Start(1, kAnimSpecialTaunt);
    Anims(1);
    EXPECT_EQ(pSpecial[1], 0);
    Anims(1);
    EXPECT_EQ(pSpecial[1], 1);
    EXPECT_EQ(pSpecialTim[1], kSpecialBudget);
    // t starts at 2 to count the two steps already run, so the loop brings the total to
    // kSpecialTauntEnds - 1 and the step after it is the one that ends the taunt.
    for (int t = 2; t < kSpecialTauntEnds - 1; ++t) Anims(1);
    EXPECT_EQ(pAnim[1], kAnimSpecialTaunt);
    Anims(1);
    EXPECT_EQ(pAnim[1], kAnimStanding);
}

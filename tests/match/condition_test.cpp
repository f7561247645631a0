// Condition: recovery, the stun cap, the gaits, falling, heat and the special state,
// from a small fixture of one slot.
#include <gtest/gtest.h>

#include "match/condition.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

// Each case in OneTick calls SetUp again before arranging, so every case starts from slot 1 with
// the same seed, health 150, stun points 10, heat 50 and his own stance for both standing and
// running.
class ConditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        FillStyleTables();
        plat::seedRandom(11);
        maxHealth = 200;
        optDifficulty = 2;
        gassed = 0;
        no_plays = 1;
        pReady[1] = 1;
        pHealth[1] = 150;
        pHP[1] = 10;
        pHeat[1] = 50;
        pBreathe[1] = 150;
        attEnd[1] = attPop[1] = 50;
        pDefSpeed[1] = pSpeed[1] = 2.0f;
        pStandStyle[1] = pRunStyle[1] = 1;
        pSpecialStand[1] = pSpecialRun[1] = 2;
        pStandFrame[1] = pRunFrame[1] = Stance[1];
    }
};

}  // namespace

TEST_F(ConditionTest, OneTick) {
    struct Case {
        const char* what;
        void (*arrange)();
        void (*check)();
    };
    // The lambdas capture nothing, so they convert to the plain function pointers in Case; each
    // case only arranges slot 1 and then checks it after a single Condition call.
    const Case cases[] = {
        {"stun points capped at a tenth of health and 5",
         [] { pHealth[1] = 57, pHP[1] = 40; },
         [] { EXPECT_EQ(pHP[1], 10); }},
        {"health held to the match's maximum",
         [] { pHealth[1] = 260; },
         [] { EXPECT_EQ(pHealth[1], 200); }},
        {"weak gait at 30 health",
         [] { pHealth[1] = 30; },
         [] {
             // At health 30, well under the 150 that SetUp gives, the stance becomes the weak
             // frame and speed drops from 2.0 to 1.0.
             EXPECT_EQ(pStandFrame[1], kWeakFrame);
             EXPECT_EQ(pSpeed[1], 1.0f);
         }},
        {"an injured wrestler limps",
         [] { pInjured[1] = 1; },
         [] { EXPECT_EQ(pSpeed[1], kInjuredSpeed); }},
        {"a weapon in hand keeps the gait",
         [] { pHealth[1] = 20, pStandFrame[1] = 500, pHolding[1] = 1; },
         [] { EXPECT_EQ(pStandFrame[1], 500); }},
        {"no stun points: he falls with a fresh down time",
         [] { pHP[1] = 0, pHealth[1] = 100; },
         [] {
             EXPECT_EQ(pAnim[1], kAnimFall);
             EXPECT_EQ(pReady[1], 0);
             EXPECT_EQ(pDT[1], 110);
         }},
        {"a down time a blow left stands",
         [] { pHP[1] = -3, pDT[1] = 300; },
         [] { EXPECT_EQ(pDT[1], 300); }},
        {"already lying: no second fall",
         [] { pHP[1] = 0, pDown[1] = 1, pAnim[1] = kAnimLying; },
         [] { EXPECT_EQ(pAnim[1], kAnimLying); }},
        {"on the apron of a tag match nobody falls",
         [] { pHP[1] = 0, teams = 2, pAnim[1] = kFirstAnimApron + kApronWait; },
         [] {
             EXPECT_EQ(pAnim[1], kFirstAnimApron + kApronWait);
             // In a tag match the man on the apron keeps his apron animation and is given one stun
             // point instead of falling.
             EXPECT_EQ(pHP[1], 1);
             // SetUp does not set teams, so the check puts it back to 0 itself; otherwise every
             // later case would run as a tag match.
             teams = 0;
         }},
        {"full heat and free: the special taunt",
         [] { pHeat[1] = 100; },
         [] { EXPECT_EQ(pAnim[1], kAnimSpecialTaunt); }},
        {"full heat but busy: he waits",
         [] { pHeat[1] = 100, pReady[1] = 0, pAnim[1] = kAnimPunch; },
         [] { EXPECT_EQ(pAnim[1], kAnimPunch); }},
        {"in the special state: full heat, strength and the special stance",
         [] { pSpecial[1] = 1, pSpecialTim[1] = 400, pHeat[1] = 20, pDazed[1] = 1, pDazeTim[1] = 90; },
         [] {
             EXPECT_EQ(pSpecial[1], 1);
             EXPECT_EQ(pHeat[1], 100);
             EXPECT_EQ(attStr[1], kSpecialStrength);
             EXPECT_EQ(pStandFrame[1], Stance[2]);
             EXPECT_EQ(pDazed[1], 0);
             EXPECT_EQ(pSpeed[1], 2.5f);
         }},
        {"the budget spent: the special state closes",
         [] { pSpecial[1] = 1, pSpecialTim[1] = -200, pChar[1] = 3, charStr[3] = 61; },
         [] {
             EXPECT_EQ(pSpecial[1], 0);
             EXPECT_EQ(pSpecialTim[1], 0);
             // Only a range is checked for the heat left after the special state closes, not one
             // exact value.
             EXPECT_GE(pHeat[1], 30);
             EXPECT_LT(pHeat[1], 50);
             EXPECT_EQ(attStr[1], 61);
             EXPECT_EQ(pStandFrame[1], Stance[1]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // SetUp leaves these alone, so they are cleared here; otherwise the weapon from the
        // weapon-in-hand case would carry into the cases after it.
        pHolding[1] = pCarrying[1] = 0;
        c.arrange();
        Condition(1);
        c.check();
    }
}

TEST_F(ConditionTest, RecoveryComesToTheComputerButNeverToAHumanOnTheHardestLevel) {
    optDifficulty = 4;
    attEnd[1] = 100;   // one tick in 100
    for (int control : {0, 1}) {
        // SetUp puts difficulty back to 2 and stamina back to 50, so both are set again inside the
        // loop for each control value.
        SetUp();
        optDifficulty = 4;
        attEnd[1] = 100;
        pControl[1] = control;
        pHealth[1] = 100;
        pHP[1] = 200;   // capped to 15 at once; nothing here takes it lower
        // At one tick in 100, 2000 ticks give the computer about 20 chances to recover health,
        // which makes a miss on control 0 all but impossible.
        for (int t = 0; t < 2000; ++t) Condition(1);
        if (control == 0) EXPECT_GT(pHealth[1], 100);
        else EXPECT_EQ(pHealth[1], 100);
    }
}

TEST_F(ConditionTest, ADazeWearsOffIntoTheOwnGait) {
    pDazed[1] = 1;
    // With the timer at 3, the first tick shows the dazed gait and two more ticks let the daze run
    // out into his own stance and speed.
    pDazeTim[1] = 3;
    Condition(1);
    EXPECT_EQ(pStandFrame[1], kDazedFrame);
    EXPECT_EQ(pSpeed[1], kDazedSpeed);
    Condition(1);
    Condition(1);
    EXPECT_EQ(pDazed[1], 0);
    EXPECT_EQ(pStandFrame[1], Stance[1]);
    EXPECT_EQ(pSpeed[1], 2.0f);
}

TEST_F(ConditionTest, AttributesOutsideOneToAHundredNeitherDivideByZeroNorDrainEveryTick) {
    // Popularity 0 would roll one in 0 (every tick) for the heat; stamina 200 would make
    // the recovery bound negative.
    attPop[1] = 0;
    attEnd[1] = 200;
    pHeat[1] = 80;
    pReady[1] = 0;
    for (int t = 0; t < 60; ++t) Condition(1);
    EXPECT_LT(pHeat[1], 80);   // one in 3 at popularity 1
    EXPECT_GT(pHeat[1], 20);
}

TEST(OneInRolls, CertainAtOneAndBelowAndOnlySometimesAbove) {
    plat::seedRandom(3);
    // Zero and negative odds are checked along with 1, so a bad attribute can never reach a
    // division by zero inside the roll.
    for (int n : {1, 0, -5}) {
        for (int t = 0; t < 200; ++t) ASSERT_TRUE(OneIn(n)) << n;
    }
    int hits = 0;
    for (int t = 0; t < 1000; ++t) hits += OneIn(2) ? 1 : 0;
    // 1000 rolls at one in 2 should give about 500 hits; the band of 400 to 600 allows for the
    // spread of a fixed seed.
    EXPECT_GT(hits, 400);
    EXPECT_LT(hits, 600);
}

// The standing strikes and their hit test: who is hit by what from where, how the victim
// sells, and what the blow costs him.
#include <gtest/gtest.h>

#include "anim/anims.h"
#include "anim/selling.h"
#include "anim/strike_reach.h"
#include "anim/strikes.h"
#include "fight_fixture.h"
#include "match/condition.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kNone = -1;
constexpr int kChair = 1;

int landTick(int strike) {
    switch (strike) {
        case kAnimPunch: return kPunchLands;
        case kAnimKick: return kKickLands;
        case kAnimBigAttack: return kBigLands;
        case kAnimStomp: return kStompLands;
        case kAnimCrush: return kCrushLands;
        case kAnimWeaponSwing: return kSwingLands;
        case kAnimWeaponBlowDown: return kBlowDownLands;
        default: return kChairLands;
    }
}

using StrikeTests = Fight;

}  // namespace

TEST_F(StrikeTests, WhoIsHitAndHowHeSells) {
    struct Case {
        const char* what;
        int strike, style;
        int victimAnim;
        float dx, dy;      // victim from the striker
        int facing;        // of the striker
        int sell;          // the victim's animation after the blow, kNone: missed
        bool falls;        // knocked down at his next condition step
    };
    const Case cases[] = {
        {"punch in reach", kAnimPunch, 1, kAnimStanding, 30, 0, 0, kAnimSellA, false},
        {"punch at its reach exactly", kAnimPunch, 1, kAnimStanding, 43, 0, 0, kNone, false},
        {"long punch style", kAnimPunch, 7, kAnimStanding, 50, 0, 0, kAnimSellA, false},
        {"punch behind his back", kAnimPunch, 1, kAnimStanding, 30, 0, 1, kNone, false},
        {"level with him, facing away", kAnimPunch, 1, kAnimStanding, 0, 0, 1, kAnimSellA, false},
        {"walking victim", kAnimPunch, 1, kAnimWalking, -20, 0, 1, kAnimSellA, false},
        {"depth 9 off", kAnimPunch, 1, kAnimStanding, 30, 9, 0, kAnimSellA, false},
        {"depth 10 off", kAnimPunch, 1, kAnimStanding, 30, 10, 0, kNone, false},
        {"victim lying", kAnimPunch, 1, kAnimLying, 30, 0, 0, kNone, false},
        {"victim swinging a chair", kAnimPunch, 1, kAnimChairShot, 30, 0, 0, kNone, false},
        {"kick in reach", kAnimKick, 1, kAnimStanding, 55, 0, 0, kAnimSellB, false},
        {"short kick style", kAnimKick, 4, kAnimStanding, 55, 0, 0, kNone, false},
        {"kick a selling man", kAnimKick, 1, kAnimSellA, 20, 0, 0, kAnimSellB, false},
        // The big attack travels 16 x 0.7 before it lands.
        {"big attack closes in", kAnimBigAttack, 1, kAnimStanding, 65, 0, 0, kAnimSellA, false},
        {"big attack too far", kAnimBigAttack, 1, kAnimStanding, 75, 0, 0, kNone, false},
        {"chair shot floors him", kAnimChairShot, 0, kAnimStanding, 50, 0, 0, kAnimSellA, true},
        {"chair swung at a standing man", kAnimWeaponSwing, 0, kAnimStanding, 50, 0, 0, kAnimSellA, false},
        // The ground strikes see no facing, and meet the victim's depth.
        {"stomp a lying man behind him", kAnimStomp, 1, kAnimLying, -30, 0, 0, kAnimHurtOnGround, false},
        {"stomp at its reach exactly", kAnimStomp, 1, kAnimLying, 35, 0, 0, kNone, false},
        {"stomp 10 off in depth", kAnimStomp, 1, kAnimLying, 20, 10, 0, kNone, false},
        {"stomp a standing man", kAnimStomp, 1, kAnimStanding, 20, 0, 0, kNone, false},
        {"crush a man hurt on the ground", kAnimCrush, 1, kAnimHurtOnGround, 20, 0, 1, kAnimHurtOnGround, false},
        {"chair brought down on a lying man", kAnimWeaponBlowDown, 0, kAnimLying, 20, 0, 0, kAnimHurtOnGround,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Place(1, 0, 250, c.facing);
        Place(2, c.dx, 250 + c.dy, 0);
        pAnim[2] = c.victimAnim;
        pDown[2] = c.victimAnim == kAnimLying || c.victimAnim == kAnimHurtOnGround ? 1 : 0;
        pPunchStyle[1] = pKickStyle[1] = pBigStyle[1] = pStompStyle[1] = pCrushStyle[1] = c.style;
        if (c.strike == kAnimWeaponSwing || c.strike == kAnimWeaponBlowDown || c.strike == kAnimChairShot) {
            weapType[1] = kChair;
            weapCarrier[1] = 1;
            pHolding[1] = 1;
        }
        Start(1, c.strike);
        for (int t = 0; t < landTick(c.strike); ++t) Anims(1);
        EXPECT_EQ(pAnim[2], c.sell == kNone ? c.victimAnim : c.sell);
        EXPECT_EQ(pHurting[1], c.sell == kNone ? 0 : 2);
        if (c.sell == kNone) continue;
        EXPECT_EQ(pFoc[2], 1);
        if (pDown[2] == 1) continue;
        Condition(2);
        EXPECT_EQ(pAnim[2] == kAnimFall, c.falls);
    }
}

// A ground strike that follows a blow cut short, its victim far off, meets the man lying
// in front of the striker; a crush leaves him at that man's depth, not the other's.
TEST_F(StrikeTests, AGroundStrikeAfterABlowCutShortMeetsTheManInFrontOfHim) {
    for (int strike : {kAnimStomp, kAnimCrush, kAnimWeaponBlowDown}) {
        SCOPED_TRACE(strike);
        SetUp();
        Place(1, 0, 450, 0);
        Place(2, 20, 450, 0);
        Place(3, 600, 173, 0);
        pAnim[2] = kAnimLying;
        pDown[2] = 1;
        pHurting[1] = 3;   // the punch that met him never came to its end
        if (strike == kAnimWeaponBlowDown) {
            weapType[1] = kChair;
            weapCarrier[1] = 1;
            pHolding[1] = 1;
        }
        Start(1, strike);
        for (int t = 0; t < landTick(strike); ++t) Anims(1);
        EXPECT_EQ(pHurting[1], 2);
        EXPECT_EQ(pAnim[2], kAnimHurtOnGround);
        EXPECT_NEAR(pY[1], 450.0f, 3.0f);
    }
}

TEST_F(StrikeTests, APunchHitsOnlyTheLowerSlotABigAttackEveryoneInReach) {
    for (int strike : {kAnimPunch, kAnimBigAttack}) {
        SetUp();
        Place(1, 0, 250, 0);
        Place(2, 30, 250, 1);
        Place(3, 30, 250, 1);
        Start(1, strike);
        for (int t = 0; t < landTick(strike); ++t) Anims(1);
        EXPECT_EQ(pAnim[2], kAnimSellA);
        EXPECT_EQ(pAnim[3], strike == kAnimPunch ? kAnimStanding : kAnimSellA);
        // Knocked the way the striker faces.
        EXPECT_GT(wX[2], 30.0f);
        EXPECT_EQ(pFallDir[2], 0);
    }
}

TEST_F(StrikeTests, AWeakStrikerCostsExactlyOneStunPointAndNoHealth) {
    Place(1, 0, 250, 0);
    Place(2, 20, 250, 1);
    attStr[1] = 19;
    pHP[2] = 12;
    Start(1, kAnimPunch);
    for (int t = 0; t < kPunchLands; ++t) Anims(1);
    EXPECT_EQ(pHP[2], 11);
    EXPECT_EQ(pHealth[2], 200);
    EXPECT_EQ(pDT[2], 10);   // 200 - health + 10
    EXPECT_EQ(pHeat[1], 52);
    EXPECT_EQ(pHeat[2], 49);
}

TEST_F(StrikeTests, StrikesEndInStandingAndTheChairGoesDownAtFifty) {
    struct Case {
        int strike, ends;
    };
    for (const Case c : {Case{kAnimPunch, kPunchEnds}, Case{kAnimKick, kKickEnds}, Case{kAnimBigAttack, kBigEnds},
                         Case{kAnimChairShot, kChairEnds}}) {
        SCOPED_TRACE(c.strike);
        SetUp();
        Place(1, 0, 250, 0);
        Start(1, c.strike);
        for (int t = 1; t < c.ends; ++t) Anims(1);
        EXPECT_EQ(pAnim[1], c.strike);
        Anims(1);
        EXPECT_EQ(pAnim[1], kAnimStanding);
        EXPECT_EQ(pReady[1], 1);
    }
    // Forty forward in all for the chair shot, even when it hits nobody.
    EXPECT_NEAR(wX[1], 40.0f, 0.01f);
}

// Blows with every weapon kind the arena can lay out or a wrestler bring: each kind hurts
// by its own row of the weapon table and poses in its own group of frames, and a blow at a
// downed man with a weapon that crushes draws the crowd without cutting him on its own.
#include <gtest/gtest.h>

#include "anim/anims.h"
#include "anim/strikes.h"
#include "fight_fixture.h"
#include "state/match_state.h"
#include "state/attack_viability.h"
#include "state/slot_condition.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kFirstKind = 1, kLastKind = 11;

class WeaponBlows : public Fight {
protected:
    // Slot 1 holds a weapon of the kind, a weak striker so no bonus is rolled; slot 2
    // stands (or lies) 20 in front of him.
    void Arm(int kind, bool victimDown) {
        SetUp();
        Place(1, 0, 250, 0);
        Place(2, 20, 250, 1);
        attStr[1] = 0;
        no_weaps = 1;
        weapType[1] = kind;
        weapCarrier[1] = 1;
        pHolding[1] = 1;
        if (victimDown) {
            pAnim[2] = kAnimLying;
            pReady[2] = 0;
            pDown[2] = 1;
            pDT[2] = 500;
        }
    }
};

}  // namespace

TEST_F(WeaponBlows, ASwingHurtsByItsKindsRowAndShowsItsKindsPoses) {
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        SCOPED_TRACE(weapName[kind]);
        Arm(kind, false);
        ASSERT_GT(weapDamage[kind], 0) << "every kind has a row";
        ASSERT_GT(weapFrame[kind], 0);
        Start(1, kAnimWeaponSwing);
        Steps(1);
        EXPECT_EQ(pFrame[1], weapFrame[kind] + 4);
        Steps(kSwingLands - 1);
        EXPECT_EQ(pFrame[1], weapFrame[kind] + 5);
        EXPECT_EQ(pAnim[2], kAnimSellA);
        EXPECT_EQ(pHP[2], 25 - weapDamage[kind]);
        EXPECT_EQ(pHealth[2], 200 - weapDamage[kind] / 2);
        EXPECT_EQ(pHolding[1], 1) << "the weapon stays in hand";
        Steps(kSwingEnds - kSwingLands);
        EXPECT_EQ(pAnim[1], kAnimStanding);
        EXPECT_EQ(pReady[1], 1);
    }
}

TEST_F(WeaponBlows, ABlowAtADownedManDrawsTheCrowdOnlyWithACrushingWeaponAndNeverCutsOnItsOwn) {
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        SCOPED_TRACE(weapName[kind]);
        Arm(kind, true);
        pBloody[2] = 0;
        vTCrowd = 0.0f;
        Start(1, kAnimWeaponBlowDown);
        Steps(kBlowDownLands);
        EXPECT_EQ(pAnim[2], kAnimHurtOnGround);
        EXPECT_EQ(pHealth[2], 200 - weapDamage[kind] / 2);
        EXPECT_EQ(vTCrowd > 0.0f, weapCrushable[kind] == 1);
        EXPECT_EQ(pBloody[2], 0);
    }
}

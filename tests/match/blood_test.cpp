// Blood: drops that fall beside a wrestler, stains that fade on the mat, the bound on
// both lists, and no blood at all outside a match.
#include "impact_scene.h"
#include "combat/blood.h"
#include "combat/injuries.h"
#include "state/match_state.h"
#include "state/slot_count.h"
#include "state/slots.h"

namespace {

class Blood : public ImpactScene {};

}  // namespace

TEST_F(Blood, ADropFallsBesideTheSlotInFrontOfItsLayerAndGoesAtItsTwentyFirstUpdate) {
    Stand(1, 40, 300);
    typ_blood::add(1);
    ASSERT_EQ(typ_blood::count(), 1);
    const typ_blood d = typ_blood::nth(0);
    EXPECT_GE(d.x, 30.0f);
    EXPECT_LT(d.x, 50.0f);
    EXPECT_GE(d.y, 292.0f);
    EXPECT_LT(d.y, 303.0f);
    EXPECT_EQ(d.z, 301);
    Stand(1, 200, 400);   // the drop keeps its place and layer
    for (int t = 1; t <= 20; ++t) {
        typ_blood::handle();
        ASSERT_EQ(typ_blood::count(), 1) << t;
        EXPECT_FLOAT_EQ(typ_blood::nth(0).y, d.y + static_cast<float>(t));
        EXPECT_EQ(typ_blood::nth(0).z, 301);
    }
    typ_blood::handle();
    EXPECT_EQ(typ_blood::count(), 0);
}

TEST_F(Blood, AStainLiesNearTheSlotAtTheGivenDepthAndLastsFortyThousandTicks) {
    Stand(1, -60, 200);
    typ_gore::add(1, 1500, 280);
    ASSERT_EQ(typ_gore::count(), 1);
    EXPECT_GE(typ_gore::nth(0).x, -90.0f);
    EXPECT_LT(typ_gore::nth(0).x, -30.0f);
    EXPECT_GE(typ_gore::nth(0).y, 270.0f);
    EXPECT_LT(typ_gore::nth(0).y, 290.0f);
    for (int t = 0; t < kStainLife; ++t) typ_gore::handle();
    EXPECT_EQ(typ_gore::count(), 1);
    typ_gore::handle();
    EXPECT_EQ(typ_gore::count(), 0);
}

TEST_F(Blood, AFullListMakesRoomByDroppingItsOldest) {
    constexpr int extra = 7;
    for (int n = 0; n < kMaxStains + extra; ++n) {
        Stand(1, static_cast<float>(1000 * n), 250);   // each stain tells where it came from
        typ_gore::add(1, 100, 250);
        typ_gore::handle();   // and is a tick younger than the one before
    }
    ASSERT_EQ(typ_gore::count(), kMaxStains);
    EXPECT_NEAR(typ_gore::nth(0).x, 1000.0f * extra, 30.0f);
    EXPECT_NEAR(typ_gore::nth(kMaxStains - 1).x, 1000.0f * (kMaxStains + extra - 1), 30.0f);
    EXPECT_EQ(typ_gore::nth(0).timer, kMaxStains);
    for (int n = 0; n < kMaxBloodDrops + extra; ++n) typ_blood::add(1);
    EXPECT_EQ(typ_blood::count(), kMaxBloodDrops);
    typ_blood::clear();
    typ_gore::clear();
    EXPECT_EQ(typ_blood::count() + typ_gore::count(), 0);
}

TEST_F(Blood, EverySpurtAndEveryCutLeavesBloodOnlyInAMatch) {
    attEnd[1] = 1;
    BleedSpurt(1);
    EXPECT_EQ(typ_blood::count(), 1);
    EXPECT_EQ(typ_gore::count(), 1);
    Blade(1, 0);   // stamina below 10: a certain cut
    EXPECT_EQ(pBloody[1], 1);
    EXPECT_EQ(typ_gore::count(), 2);
    EXPECT_EQ(typ_blood::count(), 1) << "a cut lays a stain, no drop";

    playing = 0;   // the style editor's preview
    pBloody[2] = 0;
    attEnd[2] = 1;
    BleedSpurt(2);
    BleedGore(2, 100, 250);
    Blade(2, 0);
    for (int n = 0; n < 50; ++n) Injure(2);
    EXPECT_EQ(pBloody[2], 0);
    EXPECT_EQ(pInjured[2], 0);
    EXPECT_EQ(pHealth[2], kSceneHealth);
    EXPECT_EQ(typ_blood::count(), 1);
    EXPECT_EQ(typ_gore::count(), 2);

    playing = 1;   // nobody, or a slot number from nowhere: no blood, and no stray read
    for (int p : {0, -1, kSlotEntries}) typ_blood::add(p), typ_gore::add(p, 100, 250);
    EXPECT_EQ(typ_blood::count(), 1);
    EXPECT_EQ(typ_gore::count(), 2);
}

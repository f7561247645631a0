// Explosions: the slot ring, the strip's cells over the run, and the one blast at the
// tenth update that burns the items and hurts the people within reach.
#include <functional>
#include <vector>

#include "impact_scene.h"
#include "combat/explosion_steps.h"
#include "state/explosions.h"
#include "state/items.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kTable = 1, kTNT = 7;

class Explosions : public ImpactScene {
protected:
    static void Run(int updates) {
        for (int t = 0; t < updates; ++t) UpdateExplosions();
    }
};

}  // namespace

TEST_F(Explosions, TheBlastHurtsEveryoneWithinReachOnceAtTheTenthUpdate) {
    struct Case {
        const char* what;
        float dx, dy;   // slot 2 about the blast at (0, 250)
        bool lying;
        bool hurt, dazed;
    };
    const Case cases[] = {
        {"at the centre", 0, 0, false, true, true},
        {"just inside the reach", 99, 29, false, true, true},
        {"just inside on the other side", -99, -29, false, true, true},
        {"100 away in x is out", 100, 0, false, false, false},
        {"30 away in depth is out", 0, 30, false, false, false},
        {"-30 in depth is out", 0, -30, false, false, false},
        {"lying down: hurt but not dazed", 0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.lying) LieDown(2, c.dx, 250 + c.dy);
        else Stand(2, c.dx, 250 + c.dy);
        Blaster(0, 250, 0);
        Run(9);
        EXPECT_EQ(pHealth[2], kSceneHealth) << "nothing before the tenth update";
        Run(1);
        const int loss = c.hurt ? 3 : 0;
        EXPECT_EQ(pHealth[2], kSceneHealth - loss);
        EXPECT_EQ(pHP[2], kSceneStun - loss);
        EXPECT_EQ(pDazed[2], c.dazed ? 1 : 0);
        if (c.dazed) {
            EXPECT_GE(pDazeTim[2], 10);
            EXPECT_LT(pDazeTim[2], 400);
        }
        Run(kExplosionTicks);
        EXPECT_EQ(pHealth[2], kSceneHealth - loss) << "one blast per explosion";
    }
}

TEST_F(Explosions, TheBlastSetsLooseItemsWithinReachAlight) {
    const int near = PlaceItem(kTable, 50, 260);
    const int carried = PlaceItem(kTable, 0, 250);
    iCarrier[carried] = 2;
    const int far = PlaceItem(kTable, 100, 250);
    const int burning = PlaceItem(kTable, -50, 250, kBurning);
    chFire[burning] = 77;
    Blaster(0, 250, 1);
    Run(10);
    EXPECT_EQ(iState[near], kBurning);
    EXPECT_NEAR(iX[near], 50.0f, 15.0f);
    EXPECT_EQ(iDir[near], 0);
    EXPECT_EQ(iState[carried], kIntact);
    EXPECT_EQ(iState[far], kIntact);
    EXPECT_EQ(iX[far], 100.0f);
    EXPECT_EQ(iState[burning], kBurning);
    EXPECT_EQ(chFire[burning], 77) << "a fire already burning is not started again";
}

TEST_F(Explosions, TheStripFlashesGrowsAndShrinksOverSeventyUpdates) {
    Blaster(0, 250, 0);
    std::vector<int> cells;
    for (int t = 0; t < kExplosionTicks; ++t) {
        EXPECT_EQ(exState[2], 1) << "still running before update " << t + 1;
        UpdateExplosions();
        cells.push_back(exFrame[2]);
    }
    std::vector<int> want;
    for (auto [cell, updates] : {std::pair{0, 9}, {1, 10}, {2, 30}, {1, 10}, {0, 11}})
        want.insert(want.end(), updates, cell);
    EXPECT_EQ(cells, want);
    EXPECT_EQ(exState[2], 0);
    EXPECT_EQ(exTim[2], 0);
}

TEST_F(Explosions, FiveSlotsInTurnAndASixthTakesOverTheOldest) {
    for (int n = 0; n < 5; ++n) Blaster(100 * n, 200, 0);
    Run(20);
    Blaster(-500, 300, 0);
    EXPECT_EQ(exSlot, 2) << "the match's first explosion took slot 2";
    EXPECT_EQ(exX[2], -500.0f);
    EXPECT_EQ(exTim[2], kExplosionTicks);
    EXPECT_EQ(exZ[2], 300);
    for (int k : {3, 4, 5, 1}) EXPECT_EQ(exTim[k], kExplosionTicks - 20) << k;
}

TEST_F(Explosions, ATntGoesOffWhereItLiesDrawnJustBehindIt) {
    const int w = PlaceWeapon(kTNT, -120, 333);
    Exploder(w);
    EXPECT_EQ(exState[2], 1);
    EXPECT_EQ(exX[2], -120.0f);
    EXPECT_EQ(exY[2], 333.0f);
    EXPECT_EQ(exZ[2], 323);
    EXPECT_EQ(weapX[w], -120.0f) << "the caller moves it";
    Exploder(0);
    Exploder(kWeaponEntries);
    EXPECT_EQ(exSlot, 2) << "no weapon slot, no explosion";
}

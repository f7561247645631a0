// The entrance pose: where the entrant is held, his frames by tick, and his release.
#include <gtest/gtest.h>

#include <string>

#include "anim/anims.h"
#include "anim/entrance_pose.h"
#include "state/anim_numbers.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

class Entrance : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        FillStyleTables();
        FillWeaponTables();
        pRunFrame[1] = 30;
        pTaunt1[1] = 4;
    }
    // Runs the pose from its start up to tick t and returns the frame shown then.
    static int frameAt(int t) {
        pAnim[1] = kAnimEntrance;
        pAnimTim[1] = 0;
        pReady[1] = 0;
        for (int k = 0; k < t; ++k) Anims(1);
        return pFrame[1];
    }
};

}  // namespace

TEST_F(Entrance, StepsOutThenTaunts) {
    const int tauntA = TauntFrameA[4], tauntB = TauntFrameB[4];
    struct Case {
        int tick, empty, chair;   // frames empty-handed and holding a chair
    };
    const int chair = weapFrame[1];
    const Case cases[] = {
        {1, 32, chair + 2},   {10, 32, chair + 2},  {11, 30, chair},      {25, 30, chair},
        {26, tauntA, chair + 3}, {55, tauntA, chair + 3}, {56, tauntB, chair}, {86, tauntB, chair},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tick " + std::to_string(c.tick));
        pHolding[1] = 0;
        EXPECT_EQ(frameAt(c.tick), c.empty);
        weapType[3] = 1;
        pHolding[1] = 3;
        EXPECT_EQ(frameAt(c.tick), c.chair);
    }
}

TEST_F(Entrance, HeldAtTheEntranceUntilReleased) {
    struct Case {
        int job;
        float x, y;
    };
    for (const Case& c : {Case{0, -650, 202}, Case{1, -680, 200}, Case{2, -680, 200}}) {
        SCOPED_TRACE("job " + std::to_string(c.job));
        pJob[1] = c.job;
        wX[1] = 12;
        pY[1] = 201;
        frameAt(85);
        EXPECT_EQ(wX[1], c.x);
        EXPECT_EQ(pY[1], c.y);
        EXPECT_EQ(pZ[1], int(c.y));
        EXPECT_EQ(pAnim[1], kAnimEntrance);
        EXPECT_EQ(pReady[1], 0);
        Anims(1);   // tick 86
        EXPECT_EQ(pAnim[1], kAnimStanding);
        EXPECT_EQ(pReady[1], 1);
    }
}

/*
 * Checks how ComposeSprite builds a figure from the frame table: head, body and legs go at the
 * frame's offsets from the slot's position, x offsets mirror with the facing, and the head face
 * depends on heel and blood. Talking frames draw a random face and write it into the shared fHeadF
 * entry before the lookup. The fixture reads the good frame file and seeds the random source so
 * every run draws alike.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"
#include "state/frame_table.h"
#include "state/slots.h"
#include "state/sprite_composition.h"

namespace {

class Composition : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        const FrameTableReport report =
            ReadFrameTable(std::string(KESTROVA_TEST_SOURCE_DIR) + "/state/fixtures/frames_good.txt");
        ASSERT_TRUE(report.problems.empty());
        plat::seedRandom(5);
    }

    // Sets only the world inputs; ComposeSprite derives pX as the camera value plus wX.
    static void place(int s, int frame, float x, float y, int z, int dir) {
        pFrame[s] = frame;
        wX[s] = x;
        pY[s] = y;
        pZ[s] = z;
        pDir[s] = dir;
    }
};

}  // namespace

TEST_F(Composition, HeadFaceForHeelsAndBlood) {
    struct Case {
        int frame;   // its head cell in the fixture
        int heel, bloody;
        int face;
    };
    // A heel moves cells 0..2 up by 3 and blood adds 26, so cell 2 gives 5 and 31, cell 1 gives 4,
    // 27 and 30, cell 0 gives 29; cell 22 stays 22 for a heel and becomes 48 with blood, and cell
    // 25 gives 51 either way.
    const Case cases[] = {
        {900, 0, 0, 2},  {900, 1, 0, 5},  {900, 1, 1, 31},   // cell 2: the last face a heel swaps
        {10, 1, 1, 30},  {10, 0, 1, 27},  {10, 1, 0, 4},     // cell 1
        {11, 1, 0, 3},   {5, 1, 0, 22},   {5, 1, 1, 48},     // past the heel's faces
        {1100, 0, 1, 51}, {1100, 1, 1, 51},                  // the last clean face
        {6, 1, 1, 29},                                       // undefined frame: cell 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " heel " + std::to_string(c.heel) + " bloody " +
                     std::to_string(c.bloody));
        place(1, c.frame, 0, 200, 200, 0);
        pHeel[1] = c.heel;
        pBloody[1] = c.bloody;
        ComposeSprite(1, 0);
        EXPECT_EQ(pHeadF[1], c.face);
        EXPECT_LT(pHeadF[1], 52);
    }
}

TEST_F(Composition, PartsSitAtTheirOffsetsAndMirrorWithTheFacing) {
    struct Part {
        const int* cell;
        const float *x, *y;
        const int* z;
        const int* frameCell;
        const float *frameX, *frameY;
        const int* frameZ;
    };
    const Part parts[] = {
        {pHeadF, pHeadX, pHeadY, pHeadZ, fHeadF, fHeadX, fHeadY, fHeadZ},
        {pBodyF, pBodyX, pBodyY, pBodyZ, fBodyF, fBodyX, fBodyY, fBodyZ},
        {pLegsF, pLegsX, pLegsY, pLegsZ, fLegsF, fLegsX, fLegsY, fLegsZ},
    };
    // With wX -40 and camera 271, pX is 231, and each part sits at 231 plus the frame's x offset
    // facing 0, minus it facing 1.
    const float cam = 271.0f;
    for (int frame : {700, 370, 889, 1100}) {
        for (int dir : {0, 1}) {
            SCOPED_TRACE("frame " + std::to_string(frame) + " facing " + std::to_string(dir));
            place(3, frame, -40.0f, 250.0f, 250, dir);
            ComposeSprite(3, cam);
            EXPECT_EQ(pX[3], cam - 40.0f);
            const float side = dir == 0 ? 1.0f : -1.0f;
            for (const Part& p : parts) {
                EXPECT_EQ(p.x[3], pX[3] + side * p.frameX[frame]);
                EXPECT_EQ(p.y[3], 250.0f + p.frameY[frame]);
                EXPECT_EQ(p.z[3], 250 + p.frameZ[frame]);
                // The head cell is left out because the face rules may change it.
                if (p.cell != pHeadF) {
                    EXPECT_EQ(p.cell[3], p.frameCell[frame]);
                }
            }
        }
    }
    // A frame without legs keeps the marker so the drawing skips them.
    place(3, 470, 0, 200, 200, 1);
    ComposeSprite(3, 0);
    EXPECT_EQ(pLegsF[3], kNoLegs);
}

TEST_F(Composition, FramesOutsideTheTableComposeAsFrameZero) {
    // Undefined frames and numbers outside 0..1100 read as frame 0, whose values are all zero, so
    // every part lands at x 100 + 10 = 110 and at the slot's own y and z.
    for (int frame : {0, 6, 1002, 1101, -5, 5000}) {
        SCOPED_TRACE(frame);
        place(2, frame, 10, 300, 300, 1);
        ComposeSprite(2, 100);
        EXPECT_EQ(pHeadF[2], 0);
        EXPECT_EQ(pBodyF[2], 0);
        EXPECT_EQ(pLegsF[2], 0);
        for (float x : {pHeadX[2], pBodyX[2], pLegsX[2]}) EXPECT_EQ(x, 110.0f);
        for (float y : {pHeadY[2], pBodyY[2], pLegsY[2]}) EXPECT_EQ(y, 300.0f);
        for (int z : {pHeadZ[2], pBodyZ[2], pLegsZ[2]}) EXPECT_EQ(z, 300);
    }
}

TEST_F(Composition, TwoSlotsOnOneTalkingFrameEachShowTheirOwnFace) {
    place(1, 1, -50, 200, 200, 0);
    place(2, 1, 50, 200, 200, 1);
    pTalkHead[1] = 0;
    pTalkHead[2] = 1;
    pHeel[2] = 1;
    bool sawOpen = false, sawClosed = false;
    // Frame 1 talks, so each call may flip pTalkHead between 0 and 1; slot 2 is a heel, so its
    // face is that value plus 3.
    for (int tick = 0; tick < 3000; ++tick) {
        for (int s = 1; s <= 2; ++s) {
            ComposeSprite(s, 0);
            ASSERT_TRUE(pTalkHead[s] == 0 || pTalkHead[s] == 1);
            ASSERT_EQ(fHeadF[1], pTalkHead[s]) << "the face goes into the shared table before the lookup";
            ASSERT_EQ(pHeadF[s], pTalkHead[s] + (s == 2 ? 3 : 0));
            (pTalkHead[s] ? sawOpen : sawClosed) = true;
        }
    }
    EXPECT_TRUE(sawOpen && sawClosed) << "the talking face changes now and then";

    // A frame that does not talk leaves the table and the slot's face alone.
    const int before = fHeadF[5];
    place(1, 5, 0, 200, 200, 0);
    pTalkHead[1] = 1;
    ComposeSprite(1, 0);
    EXPECT_EQ(fHeadF[5], before);
    EXPECT_EQ(pTalkHead[1], 1);
}

TEST_F(Composition, StylePagePreviewFigures) {
    // The edited figure: the page's face and heel setting, never blood.
    place(1, 1, 0, 200, 200, 0);
    pX[1] = 220;
    pBloody[1] = 1;
    pHeel[1] = 0;
    int face = 1;
    // The third argument acts as the heel setting: pHeel is 0 yet the face is shifted by 3, and
    // pBloody is ignored; face is passed by reference and may come back as 0 or 1.
    ComposePreviewSprite(1, face, 1);
    EXPECT_TRUE(face == 0 || face == 1);
    EXPECT_EQ(pHeadF[1], face + 3);
    EXPECT_EQ(pHeadX[1], 220.0f + fHeadX[1]);
    EXPECT_EQ(fHeadF[1], face);

    // The partner shows whatever face the shared table holds, without the rules.
    fHeadF[1] = 1;
    place(2, 1, 0, 200, 200, 0);
    pX[2] = 250;
    pHeel[2] = 1;
    pBloody[2] = 1;
    pTalkHead[2] = 0;
    // The partner keeps the table's face 1 despite heel and blood, leaves the table as it was, and
    // places its parts from pX as set.
    ComposePreviewPartner(2);
    EXPECT_EQ(pHeadF[2], 1);
    EXPECT_EQ(fHeadF[1], 1);
    EXPECT_EQ(pBodyX[2], 250.0f + fBodyX[1]);
}

// The six rope crossings: their paths by tick, the layer against the front ropes, the
// inside flag, and where they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/anims.h"
#include "anim/rope_crossing.h"
#include "state/slots.h"

namespace {

constexpr int kStand = 60, kCrouch = 402;

// The state after the step of a given tick.
struct Point {
    int tick;
    int frame;
    float x, y;
    int z;
};

struct Case {
    const char* what;
    int anim;
    float startX, startY;
    int startZ;
    int inside;   // from the first tick
    int startDir;
    int facing;   // pDir throughout: the exits by the sides turn to face the ring
    int end;
    std::vector<Point> path;
};

class Ropes : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        pStandFrame[1] = kStand;
        pCrouchFrame[1] = kCrouch;
    }
};

}  // namespace

TEST_F(Ropes, PathsByTick) {
    const Case cases[] = {
        {"front, in", kAnimFrontIn, -40, 415, 415, 1, 1, 1, 60,
         {{1, 40, -40, 415, 403}, {10, 40, -40, 415, 403}, {11, 41, -40, 395, 403}, {21, 370, -40, 325, 403},
          {31, 372, -40, 315, 403}, {41, kCrouch, -40, 310, 310}, {56, kStand, -40, 310, 310},
          {60, kStand, -40, 310, 310}}},
        // Behind the front ropes until he drops to the floor.
        {"front, out", kAnimFrontOut, 90, 310, 311, 0, 0, 0, 55,
         {{1, kCrouch, 90, 310, 311}, {16, 372, 90, 315, 311}, {26, 371, 90, 325, 311}, {35, 371, 90, 325, 311},
          {36, 41, 90, 395, 410}, {46, 40, 90, 415, 410}, {55, 40, 90, 415, 410}}},
        // The layer follows the depth a tick late at the step.
        {"right, in", kAnimRightIn, 307, 250, 250, 1, 1, 1, 70,
         {{1, 20, 305, 250, 250}, {15, 20, 305, 250, 250}, {16, 411, 270, 205, 250}, {17, 411, 270, 205, 205},
          {31, 412, 245, 205, 205}, {46, 413, 210, 205, 205}, {61, kStand, 200, 205, 205},
          {70, kStand, 200, 205, 205}}},
        {"right, out", kAnimRightOut, 205, 200, 200, 0, 0, 1, 70,
         {{1, 413, 210, 200, 200}, {16, 412, 245, 200, 200}, {31, 411, 270, 200, 200}, {46, 20, 305, 245, 200},
          {47, 20, 305, 245, 245}, {61, kStand, 316, 245, 245}, {70, kStand, 316, 245, 245}}},
        // Begun behind the back line: raised to it, and back to it after the step.
        {"left, in, from behind the ring", kAnimLeftIn, -307, 150, 150, 1, 0, 0, 70,
         {{1, 20, -305, 170, 170}, {16, 411, -270, 125, 170}, {17, 411, -270, 170, 170},
          {61, kStand, -200, 170, 170}, {70, kStand, -200, 170, 170}}},
        {"left, out", kAnimLeftOut, -205, 200, 200, 0, 1, 0, 70,
         {{1, 413, -210, 200, 200}, {46, 20, -305, 245, 200}, {70, kStand, -316, 245, 245}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pAnim[1] = c.anim;
        pAnimTim[1] = 0;
        pReady[1] = 0;
        wX[1] = c.startX;
        pY[1] = c.startY;
        pZ[1] = c.startZ;
        pDir[1] = c.startDir;
        pInside[1] = 1 - c.inside;
        std::size_t next = 0;
        for (int tick = 1; tick <= c.end; ++tick) {
            Anims(1);
            EXPECT_EQ(pInside[1], c.inside) << "tick " << tick;
            EXPECT_EQ(pDir[1], c.facing) << "tick " << tick;
            EXPECT_EQ(pAnim[1], tick < c.end ? c.anim : 0) << "tick " << tick;
            EXPECT_EQ(pReady[1], tick < c.end ? 0 : 1) << "tick " << tick;
            if (next < c.path.size() && c.path[next].tick == tick) {
                const Point& p = c.path[next++];
                SCOPED_TRACE("tick " + std::to_string(tick));
                EXPECT_EQ(pFrame[1], p.frame);
                EXPECT_EQ(wX[1], p.x);
                EXPECT_EQ(pY[1], p.y);
                EXPECT_EQ(pZ[1], p.z);
            }
        }
        EXPECT_EQ(next, c.path.size());
    }
}

// The one pose row: what a pose sets from its origin, how a table of rows is stepped by
// tick (later rows over earlier ones, kKeep cells leaving what an earlier row set, each
// action once on its own tick, the last row's hand-over to the next state), the slot's own
// frames a cell may name, and the looping poses on their own counter.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "state/anim_numbers.h"
#include "state/frame_numbers.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"
#include "stepping/pose_rows.h"

namespace {

using pose::Face;
using pose::Row;

// Each action call appends one number, so a test can compare the list to see which actions ran, in
// what order and how often. SetUp empties it.
std::vector<int> actionTicks;
// Records pAnimTim at the call, which is the tick the action ran on.
void noteTick(int cyc) { actionTicks.push_back(pAnimTim[cyc]); }
// An action that reads what its row has just set.
void noteDepth(int cyc) { actionTicks.push_back(static_cast<int>(pY[cyc])); }

class PoseRows : public ::testing::Test {
protected:
    // The negative sentinels differ from every value a row writes, so a cell left alone shows as
    // its sentinel. Tests run SetUp again per case for the same reason.
    void SetUp() override {
        CreateSlotArrays();
        actionTicks.clear();
        // Something to tell apart from every value a row writes.
        wX[1] = -1;
        pY[1] = -2;
        pZ[1] = -3;
        pDir[1] = 1;
        pFrame[1] = -4;
    }
    // Sets slot 1's counter to t and steps once, so the result is the state after a step at tick
    // t. The default Origin is the ring's own.
    static void stepAt(std::span<const Row> rows, int t, const pose::Origin& o = {}) {
        pAnimTim[1] = t;
        pose::Step(rows, 1, o);
    }
};

}  // namespace

TEST_F(PoseRows, APoseIsMeasuredFromItsOrigin) {
    struct Case {
        const char* what;
        pose::Pose cells;
        pose::Origin origin;
        float x, y;
        int layer, dir;
    };
    // Worked: with origin dir 1, x cell 100 becomes -100 and Face::Same gives dir 1; AB(7,9)
    // facing -x takes 9; offsets 10, -4, 2 on origin 50, 250, 240 give 60, 246, 242;
    // kLayerFromDepth on depth 310.75 gives layer 310.
    const Case cases[] = {
        {"from the ring's origin the cells are places", {5, 100, 200, 300, Face::Same}, {}, 100, 200, 300, 0},
        {"the opposite face of +x", {5, 100, 200, 300, Face::Opp}, {}, 100, 200, 300, 1},
        {"an origin facing -x mirrors x and turns Same", {5, 100, 200, 300, Face::Same}, {.dir = 1}, -100, 200, 300, 1},
        {"an x cell of two sides", {5, pose::AB(7, 9), 0, 0, Face::Keep}, {.dir = 1}, 9, 0, 0, 1},
        {"offsets add to a moved origin", {5, 10, -4, 2, Face::Opp}, {50, 250, 240, 0}, 60, 246, 242, 1},
        {"the layer from the depth just set", {5, {}, 310.75f, pose::kLayerFromDepth}, {}, -1, 310.75f, 310, 1},
        {"kKeep leaves the place and facing", {5}, {50, 250, 240, 0}, -1, -2, -3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pose::Place(1, c.cells, c.origin);
        EXPECT_EQ(pFrame[1], 5);
        EXPECT_EQ(wX[1], c.x);
        EXPECT_EQ(pY[1], c.y);
        EXPECT_EQ(pZ[1], c.layer);
        EXPECT_EQ(pDir[1], c.dir);
    }
}

TEST_F(PoseRows, LaterRowsReplaceEarlierCellsAndKeepLeavesThem) {
    // The second row moves only across; the third changes only the frame.
    constexpr Row kRows[] = {{0, {10, 100, 200, 300}}, {16, {20, 110}}, {31, {30}}};
    struct Case {
        int tick;
        int frame;
        float x, y;
        int layer;
    };
    // Every row whose tick is at or below the counter applies. Tick 500, far past the last row,
    // still shows the full stacked pose.
    const Case cases[] = {
        {0, 10, 100, 200, 300},  {15, 10, 100, 200, 300}, {16, 20, 110, 200, 300},
        {30, 20, 110, 200, 300}, {31, 30, 110, 200, 300}, {500, 30, 110, 200, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tick " + std::to_string(c.tick));
        SetUp();
        stepAt(kRows, c.tick);
        EXPECT_EQ(pFrame[1], c.frame);
        EXPECT_EQ(wX[1], c.x);
        EXPECT_EQ(pY[1], c.y);
        EXPECT_EQ(pZ[1], c.layer);
    }
}

TEST_F(PoseRows, BeforeTheFirstRowNothingChanges) {
    // The only row starts at tick 1, so a step at tick 0 applies nothing and runs no action.
    constexpr Row kRows[] = {{1, {10, 100, 200, 300, Face::Same}, noteTick}};
    stepAt(kRows, 0);
    EXPECT_EQ(pFrame[1], -4);
    EXPECT_EQ(wX[1], -1);
    EXPECT_EQ(pDir[1], 1);
    EXPECT_TRUE(actionTicks.empty());
}

TEST_F(PoseRows, AnActionRunsOnceOnItsOwnTickAfterItsPose) {
    // An action at tick 0, one with its own pose, and one on a row without cells.
    constexpr Row kRows[] = {{0, {}, noteTick}, {5, {1, {}, 77}, noteDepth}, {9, {}, noteTick}, {12, {2}}};
    for (int t = 0; t <= 20; ++t) stepAt(kRows, t);
    EXPECT_EQ(actionTicks, (std::vector<int>{0, 77, 9}));
    EXPECT_EQ(pFrame[1], 2);
}

// OwnFrame turns special cell values into the slot's own frames. For example, OwnRunFrame(2) with
// pRunFrame 30 gives 32, and the taunt, dive and splash cells index the style tables by pTaunt1,
// pFlyStyle and pSplashStyle.
TEST_F(PoseRows, ACellMayNameTheSlotsOwnFrames) {
    FillStyleTables();
    FillWeaponTables();
    pStandFrame[1] = 60;
    pCrouchFrame[1] = 402;
    pRunFrame[1] = 30;
    pTaunt1[1] = 4;
    pFlyStyle[1] = 2;
    pSplashStyle[1] = 3;
    pDeadFrame[1] = kLyingFaceDownFrame;
    constexpr int kChairSlot = 3;
    weapType[kChairSlot] = kWeaponChair;
    struct Case {
        const char* what;
        int cell;
        bool armed;
        int frame;
    };
    const Case cases[] = {
        {"a frame number", 123, false, 123},
        {"the stance", kOwnStandFrame, false, 60},
        {"the crouch", kOwnCrouchFrame, false, 402},
        {"the run frame", OwnRunFrame(0), false, 30},
        {"two on from the run frame", OwnRunFrame(2), false, 32},
        {"the first taunt's first frame", kOwnTauntFrameA, false, TauntFrameA[4]},
        {"the first taunt's second frame", kOwnTauntFrameB, false, TauntFrameB[4]},
        {"the dive's frames by the flying style", kOwnFlyFrameA, false, BigFrameA[2]},
        {"the dive's second frame", kOwnFlyFrameB, false, BigFrameB[2]},
        {"the splash's frames by the splash style", kOwnSplashFrameA, false, CrushFrameA[3]},
        {"the splash's second frame", kOwnSplashFrameB, false, CrushFrameB[3]},
        {"a pose of the chair in hand", OwnWeaponPose(3), true, weapFrame[kWeaponChair] + 3},
        {"the breath frame", kOwnBreathFrame, false, 60 + kBreathFrameOffset},
        {"two on from the frame he lies on", OwnLyingFrame(2), false, kLyingFaceDownFrame + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A non-zero pHolding names the weapon slot in hand. Only the chair case is armed, and it
        // gives weapFrame[kWeaponChair] + 3.
        pHolding[1] = c.armed ? kChairSlot : 0;
        EXPECT_EQ(OwnFrame(1, c.cell), c.frame);
    }
}

TEST_F(PoseRows, TheLastRowHandsOverToTheNextStateFromItsTick) {
    constexpr int kEnds = 40, kClimbing = 77;
    // StandFree(kEnds) is the last row: from tick 40 it hands the slot over to standing and makes
    // it ready.
    constexpr Row kRows[] = {{0, {10}}, {20, {20}, noteTick}, pose::StandFree(kEnds)};
    constexpr Row kPerchAtTheTop[] = {{0, {10}}, {.from = kEnds, .next = kAnimPerch}};
    struct Case {
        const char* what;
        std::span<const Row> rows;
        int tick;
        int anim, ready;
    };
    // Ticks 39, 40 and 47 give climbing, standing and standing. A last row naming kAnimPerch sets
    // that state but leaves pReady at 0.
    const Case cases[] = {
        {"before its tick he goes on", kRows, kEnds - 1, kClimbing, 0},
        {"on its tick he stands, free", kRows, kEnds, kAnimStanding, 1},
        {"a counter past it hands over too", kRows, kEnds + 7, kAnimStanding, 1},
        {"any state but standing holds him", kPerchAtTheTop, kEnds, kAnimPerch, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pAnim[1] = kClimbing;
        pReady[1] = 0;
        stepAt(c.rows, c.tick);
        EXPECT_EQ(pAnim[1], c.anim);
        EXPECT_EQ(pReady[1], c.ready);
        // The hand-over leaves the counter and the pose the earlier rows set.
        EXPECT_EQ(pAnimTim[1], c.tick);
        // Only the first table has a row at 20, so frame 20 shows there from tick 20 on; the perch
        // table stays on 10.
        EXPECT_EQ(pFrame[1], c.tick >= 20 && c.rows.data() == kRows ? 20 : 10);
    }
    // No case steps at exactly tick 20, so the action on row 20 never runs, even when that row's
    // pose applies.
    EXPECT_TRUE(actionTicks.empty());
}

TEST_F(PoseRows, ALoopSharesItsCycleAmongItsFramesOnItsOwnCounter) {
    // The 48-phase cycle is shared four ways at 48/4 = 12. Phases 0 to 12 show the first frame, 13
    // to 24 the second, 25 on the third, and up to 48 the last.
    static constexpr int kSteps[] = {1, 2, 1, 3};
    constexpr pose::Loop kShuffle{48, kSteps};
    static constexpr int kBreath[] = {kOwnStandFrame, kOwnBreathFrame};
    // The length comes from pBreathe, here 21. Half is 10, so phases up to 10 show the stance at
    // 60, and from 11 the breath frame.
    constexpr pose::Loop kOwnBreath{pose::kOwnBreathLength, kBreath};
    pStandFrame[1] = 60;
    pBreathe[1] = 21;
    struct Case {
        const char* what;
        const pose::Loop& loop;
        int counterBefore;
        int counter, frame;
    };
    // A counter at or past the end wraps to 0, for example 48 or 130 from another loop. A counter
    // below 0 just counts up, showing the first frame.
    const Case cases[] = {
        {"the first share from phase 0", kShuffle, -1, 0, 1},
        {"the first share's last phase", kShuffle, 11, 12, 1},
        {"the second share from last/4 + 1", kShuffle, 12, 13, 2},
        {"the third share", kShuffle, 24, 25, 1},
        {"the last share up to the last phase", kShuffle, 47, 48, 3},
        {"past the last phase the cycle starts again", kShuffle, 48, 0, 1},
        {"a counter another loop left far past it", kShuffle, 130, 0, 1},
        {"a counter left below 0 shows the first frame", kShuffle, -9, -8, 1},
        {"his own breath length: odd, the first half longer", kOwnBreath, 9, 10, 60},
        {"his breath frame from half his length + 1", kOwnBreath, 10, 11, 60 + kBreathFrameOffset},
        {"his breath ends on his own length", kOwnBreath, 21, 0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pLoopTim[1] = c.counterBefore;
        // The loop runs on pLoopTim alone; the check below shows that pAnimTim stays at 500.
        pAnimTim[1] = 500;
        pose::StepLoop(c.loop, 1);
        EXPECT_EQ(pLoopTim[1], c.counter);
        EXPECT_EQ(pFrame[1], c.frame);
        EXPECT_EQ(pAnimTim[1], 500);
    }
}

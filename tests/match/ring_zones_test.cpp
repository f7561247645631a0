// CheckLocation: the areas a slot may stand in, the ropes and corner posts that hold it,
// the standing slots, items and backstage block it cannot walk into.
#include "combat/ring_zones.h"
#include "match/match_fixture.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

// Holds one rectangle of bounds in the order the slot's lLeft, lRight, lTop and lBot fields take
// them, so a case can state a whole set of limits in one value.
struct Limits {
    int left, right, top, bottom;
};
// Inside the ring, the back ropes serve as the top bound and the front ropes as the bottom bound.
constexpr Limits kRing{kRingLeft, kRingRight, kRingBack, kRingFront};
constexpr Limits kFront{kFloorLeft, kFloorRight, kFrontFloorTop, kFloorFront};
// The left side floor ends at the negative of the side floor edge, and the right side floor starts
// at the positive one. The gap between them, by the ring, belongs to neither.
constexpr Limits kLeftFloor{kFloorLeft, -kSideFloorEdge, kSideFloorBack, kFloorFront};
constexpr Limits kRightFloor{kSideFloorEdge, kFloorRight, kSideFloorBack, kFloorFront};
constexpr Limits kAnywhere{kFloorLeft, kFloorRight, kFloorBack, kFloorFront};

// One call's case: the slot's state going in, then what CheckLocation must leave. place only reads
// the fields up to anim; the want fields are used only by the checks.
struct Step {
    const char* what;
    float oldX, oldY;   // where the slot stood before this tick's step
    float x, y;         // where the step took it
    // Goes into pInside as the slot's starting state; wantInside is what it must be afterwards.
    int inside;
    Limits before;      // the limits the last call left
    int anim;
    float wantX, wantY;
    int wantInside;
    Limits want;
};

// Writes a Step's starting state into slot s's arrays. The want fields are left alone, so a test
// can pass zeros for them. Every field CheckLocation reads is reset, so one slot can be reused
// case after case.
void place(int s, const Step& c) {
    pOldX[s] = c.oldX;
    pOldY[s] = c.oldY;
    wX[s] = c.x;
    pY[s] = c.y;
    pInside[s] = c.inside;
    lLeft[s] = c.before.left;
    lRight[s] = c.before.right;
    lTop[s] = c.before.top;
    lBot[s] = c.before.bottom;
    pAnim[s] = c.anim;
}

}  // namespace

class RingZones : public MatchTest {
protected:
    // A camera of 271 makes the screen position easy to predict: pX should come out as 271 plus
    // the clamped wX. One player and no items mean nothing but the arena's own edges can stop the
    // slot, unless a test raises these counts.
    void SetUp() override {
        MatchTest::SetUp();
        cam = 271.0f;
        no_plays = 1;
        no_items = 0;
    }
};

// For example, "front floor at x -400" starts on the front floor just below the apron and steps
// one pixel up. At that x the slot takes on the left side floor's limits and keeps the new depth.
// At x 0 the same step is pushed back to kFrontFloorTop.
TEST_F(RingZones, RopesPostsFloorsAndTheGapHoldTheSlot) {
    const Step steps[] = {
        {"front right post, bounds included", kRingRight - 1, kRingFront - 1, kRingRight, kRingFront, 0, kFront, 1,
         kRingRight, kRingFront, 1, kRing},
        {"half a pixel past the right ropes stays out", kRingRight, kRingFront, kRingRight + 0.5f, kRingFront, 0,
         kFront, 1, kRingRight + 0.5f, kFrontFloorTop, 0, kFront},
        {"inside, walking into the right ropes", kRingRight - 1, 250, kRingRight + 1.5f, 250, 1, kRing, 1, kRingRight,
         250, 1, kRing},
        {"inside, walking into the back ropes", 0, kRingBack + 1, 0, kRingBack - 1, 1, kRing, 1, 0, kRingBack, 1,
         kRing},
        {"inside, pushing past the front left post", kRingLeft + 1, kRingFront - 1, kRingLeft - 1, kRingFront + 1, 1,
         kRing, 1, kRingLeft, kRingFront, 1, kRing},
        {"inside, carried far out, is brought back", 0, 300, 350, 480, 1, kRing, 1, kRingRight, kRingFront, 1, kRing},
        {"front floor at x 0 up against the apron", 0, kFrontFloorTop, 0, kFrontFloorTop - 1, 0, kFront, 1, 0,
         kFrontFloorTop, 0, kFront},
        {"front floor at x -400 walks up the left side", -400, kFrontFloorTop, -400, kFrontFloorTop - 1, 0, kFront, 1,
         -400, kFrontFloorTop - 1, 0, kLeftFloor},
        {"right side floor into the gap by the ropes", kSideFloorEdge + 1, 300, kSideFloorEdge - 1, 300, 0,
         kRightFloor, 1, kSideFloorEdge, 300, 0, kRightFloor},
        {"left side floor at its far end", kFloorLeft + 1, 200, kFloorLeft - 1, 200, 0, kLeftFloor, 1, kFloorLeft, 200,
         0, kLeftFloor},
        {"right side floor down to the front", 500, kFloorFront - 1, 500, kFloorFront + 1, 0, kRightFloor, 1, 500,
         kFloorFront, 0, kFront},
        {"a first step from anywhere onto the front floor", 0, 450, 0, 451, 0, kAnywhere, 1, 0, 451, 0, kFront},
        {"in a move the depth is the move's", 0, 300, 230, 100, 1, kRing, kMoveBellyToBellySlam, kRingRight, 100, 1,
         kRing},
    };
    // Each case goes through place, so nothing one case leaves behind carries into the next.
    for (const Step& c : steps) {
        SCOPED_TRACE(c.what);
        place(1, c);
        CheckLocation(1);
        EXPECT_FLOAT_EQ(wX[1], c.wantX);
        EXPECT_FLOAT_EQ(pY[1], c.wantY);
        EXPECT_EQ(pInside[1], c.wantInside);
        EXPECT_EQ(lLeft[1], c.want.left);
        EXPECT_EQ(lRight[1], c.want.right);
        EXPECT_EQ(lTop[1], c.want.top);
        EXPECT_EQ(lBot[1], c.want.bottom);
    }
}

TEST_F(RingZones, ScreenPositionLayerAndSavedPositionsFollowTheClamp) {
    // The want fields here are zeros that place ignores; the expectations follow. The start is at
    // x 210, depth 262.75, inside the ring.
    place(1, {"", 150, 260, 210.0f, 262.75f, 1, kRing, 1, 0, 0, 0, kRing});
    // Loaded with values far from the spot, so the check proves CheckLocation overwrites them with
    // the clamped position rather than leaving them alone.
    pInitX[1] = 400.0f;
    pInitY[1] = 600.0f;
    CheckLocation(1);
    // The slot is held at the right ropes, and the screen x is the camera plus that world x.
    EXPECT_FLOAT_EQ(pX[1], 271.0f + kRingRight);
    // The layer comes out as a whole 262 from a clamped depth that has a fraction.
    EXPECT_EQ(pZ[1], 262);
    EXPECT_FLOAT_EQ(pInitX[1], kRingRight);
    EXPECT_FLOAT_EQ(pInitY[1], kRingFront);
    pAnim[1] = kMoveFallingBodySlam;   // in a move the layer is the move's
    pZ[1] = 77;
    CheckLocation(1);
    EXPECT_EQ(pZ[1], 77);
}

// Each case starts slot 1 inside the ring with ring limits and puts slot 2 standing at (0, 250).
// Only the axis the step crossed into the box is undone. For example, from (-27, 252) to (-24,
// 253) the slot was already within the depth band, so x goes back to -27 and the depth of 253 is
// kept.
TEST_F(RingZones, StandingSlotsBlockAlongTheAxisTheStepCameBy) {
    struct Case {
        const char* what;
        float oldX, oldY, x, y;
        int otherDown, otherAnim;
        float wantX, wantY;
    };
    // The other slot stands at (0, 250): its box is x -25..25, depth 244..256, open.
    const Case cases[] = {
        {"from the side, inside his depth band: x step undone", -27, 252, -24, 253, 0, 0, -27, 253},
        {"from above, inside his x band: depth step undone", 10, 242, 10, 245, 0, 0, 10, 242},
        {"diagonally from outside both bands: x step undone, slides in depth", -26, 243, -24, 245, 0, 0, -26, 245},
        {"already overlapping: no step further in", -20, 250, -18, 250, 0, 0, -20, 250},
        {"already overlapping: steps apart freely", -20, 250, -22, 251, 0, 0, -22, 251},
        {"already overlapping in depth too: no step towards his depth", -20, 252, -22, 251, 0, 0, -22, 252},
        {"already overlapping a man on the mat: walks on", -20, 250, -18, 250, 1, 25, -18, 250},
        {"onto the edge of his box: not inside", -28, 250, -25, 250, 0, 0, -25, 250},
        {"he lies on the mat: no block", -27, 250, -24, 250, 1, 25, -24, 250},
        {"he is in a move: no block", -27, 250, -24, 250, 0, 120, -24, 250},
        {"he is walking: blocks", -27, 250, -24, 250, 0, 1, -27, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Raised on every case, because SetUp left one player and slot 2 must be counted.
        no_plays = 2;
        place(1, {"", c.oldX, c.oldY, c.x, c.y, 1, kRing, 1, 0, 0, 0, kRing});
        wX[2] = 0.0f;
        pY[2] = 250.0f;
        // Together with the anim below, this chooses whether slot 2 blocks. Down with 25 and an
        // anim of 120 do not block, while up with anim 1 does.
        pDown[2] = c.otherDown;
        pAnim[2] = c.otherAnim;
        CheckLocation(1);
        EXPECT_FLOAT_EQ(wX[1], c.wantX);
        EXPECT_FLOAT_EQ(pY[1], c.wantY);
    }
}

// Slot 1 starts outside the ring with kAnywhere limits, so only the table or the backstage block
// can stop it. The intact case steps from x 320 to 327, into the table's 325..475 band, and is put
// back to 320.
TEST_F(RingZones, IntactItemsOnTheFloorAndTheBackstageBlockBlock) {
    struct Case {
        const char* what;
        int state, carrier, anim;
        float oldX, oldY, x, y;
        float wantX, wantY;
    };
    // A wooden table (kind 1) at (400, 450): blocking box x 325..475, depth 435..455.
    const Case cases[] = {
        {"intact table", 0, 0, 1, 320, 450, 327, 450, 320, 450},
        {"broken table", 1, 0, 1, 320, 450, 327, 450, 327, 450},
        {"carried table", 0, 3, 1, 320, 450, 327, 450, 327, 450},
        {"during the entrance pose nothing blocks", 0, 0, 62, 320, 450, 327, 450, 327, 450},
        {"walking into the backstage block", 0, 0, 1, -650, 203, -650, 199, -650, 203},
        {"starting inside it walks out", 0, 0, 1, -650, 190, -650, 192, -650, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        no_items = 1;
        // Kind 1 is laid at the same spot every case, and only its state and carrier change.
        iType[1] = 1;
        iX[1] = 400.0f;
        iY[1] = 450.0f;
        iState[1] = c.state;
        iCarrier[1] = c.carrier;
        place(1, {"", c.oldX, c.oldY, c.x, c.y, 0, kAnywhere, c.anim, 0, 0, 0, kAnywhere});
        CheckLocation(1);
        EXPECT_FLOAT_EQ(wX[1], c.wantX);
        EXPECT_FLOAT_EQ(pY[1], c.wantY);
    }
}

// anim 352 with the cage off sends a landing at x -250 out to -315, with floor limits of
// -800..-315. With the cage on, the slot is held at -200 with limits of -200..200. In every case
// the slot ends outside the ring.
TEST_F(RingZones, ADiveLandingBesideTheRingGoesToTheFloorOrAgainstTheCage) {
    struct Case {
        int cage;
        float x;
        float wantX;
        int wantLeft, wantRight;
    };
    const Case cases[] = {
        {0, -250, -315, -800, -315},
        {1, -250, -200, -200, 200},
        {0, 250, 315, 315, 700},
        {1, 250, 200, -200, 200},
    };
    for (const Case& c : cases) {
        // The trace value tells the four cases apart: -250 without the cage and 750 (that is, -250
        // plus 1000) with it.
        SCOPED_TRACE(c.x + 1000.0f * static_cast<float>(c.cage));
        optCage = c.cage;
        place(1, {"", c.x, 300, c.x, 300, 0, kFront, 352, 0, 0, 0, kFront});
        CheckLocation(1);
        EXPECT_FLOAT_EQ(wX[1], c.wantX);
        EXPECT_EQ(lLeft[1], c.wantLeft);
        EXPECT_EQ(lRight[1], c.wantRight);
        EXPECT_EQ(pInside[1], 0);
    }
}

// pNowhere is cleared first and then checked after one call. Only a walking anim together with
// cRight set gives 2; standing still or holding nothing leaves it at 0.
TEST_F(RingZones, AWalkingSlotHeldAgainstALimitCountsAsStuck) {
    struct Case {
        const char* what;
        int anim, holdsRight;
        int want;
    };
    const Case cases[] = {{"walking into the ropes", 1, 1, 2}, {"standing", 0, 1, 0}, {"holding nothing", 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pNowhere[1] = 0;
        place(1, {"", 200, 250, 201, 250, 1, kRing, c.anim, 0, 0, 0, kRing});
        cRight[1] = c.holdsRight;
        CheckLocation(1);
        EXPECT_EQ(pNowhere[1], c.want);
    }
}

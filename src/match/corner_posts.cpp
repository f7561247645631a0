#include "match/corner_posts.h"

#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

// The posts stand at the ring's corners, on the back and the front rope lines. A slot
// counts as at a post within 10 of its x (the start band) and within 15 of its rope
// line; the back posts are told from the front ones by the ring's middle depth.
constexpr float kBandNear = kRingRight - 10.0f, kBandFar = kRingRight + 10.0f;
constexpr float kBackLine = kRingBack, kFrontLine = kRingFront, kMiddle = (kRingBack + kRingFront) / 2;
constexpr float kLineReach = 15.0f;
constexpr int kPushPerTick = 2;
constexpr float kBeyondPost = 20.0f;   // the computer's aim, past the post it pushes at
constexpr float kCornerSpot = 180.0f;  // x of the computer's spot in the corner, off the side rope

struct Post {
    int climb;
    float side;   // 1 right, -1 left
    bool back;
};
const Post kPosts[] = {
    {kAnimUpBackRight, 1, true},
    {kAnimUpBackLeft, -1, true},
    {kAnimUpFrontRight, 1, false},
    {kAnimUpFrontLeft, -1, false},
};

bool inBand(int cyc, const Post& p) {
    const float x = p.side * wX[cyc];
    return x >= kBandNear && x <= kBandFar;
}

bool backHalf(float depth) { return depth < kMiddle; }

bool pushing(int cyc, const Post& p) {
    const int* sideways = p.side > 0 ? cRight : cLeft;
    const int* inDepth = p.back ? cUp : cDown;
    if (sideways[cyc] != 1 || inDepth[cyc] != 1) return false;
    return p.back ? pY[cyc] <= kBackLine + kLineReach : pY[cyc] >= kFrontLine - kLineReach;
}

}  // namespace

void CornerClimbs(int cyc) {
    // Only a wrestler goes up to fly: a referee or a manager steering into a corner stays
    // on the mat, where the count and the fight need him.
    if (pInside[cyc] != 1 || pJob[cyc] != kJobWrestler) return;
    for (const Post& p : kPosts)
        if (inBand(cyc, p) && pushing(cyc, p)) pTBFriction[cyc] += kPushPerTick;
    if (pTBFriction[cyc] <= kPostPushToClimb) return;
    for (const Post& p : kPosts) {
        if (!inBand(cyc, p) || backHalf(pY[cyc]) != p.back) continue;
        pAnimTim[cyc] = 0;
        pAnim[cyc] = p.climb;
        pReady[cyc] = 0;
        pTBFriction[cyc] = 0;
        return;
    }
}

PostAim PostAimFrom(float x, float depth) {
    const float side = x < 0 ? -1.0f : 1.0f;
    const bool back = backHalf(depth);
    const bool atLine = back ? depth <= kBackLine + kLineReach : depth >= kFrontLine - kLineReach;
    if (!atLine || side * x < kCornerSpot - kLineReach) {
        const float line = back ? kBackLine + kLineReach / 3 : kFrontLine - kLineReach / 3;
        return {side * kCornerSpot, line};
    }
    return {side * (kBandFar + kBeyondPost), back ? kBackLine - kBeyondPost : kFrontLine + kBeyondPost};
}

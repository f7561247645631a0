#include "match/corner_posts.h"

#include "anim/turnbuckles.h"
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

const CornerPost kPosts[] = {
    {kAnimUpBackRight, 1, true},
    {kAnimUpBackLeft, -1, true},
    {kAnimUpFrontRight, 1, false},
    {kAnimUpFrontLeft, -1, false},
};

bool inBand(int cyc, const CornerPost& p) {
    const float x = p.side * wX[cyc];
    return x >= kBandNear && x <= kBandFar;
}

bool backHalf(float depth) { return depth < kMiddle; }

bool pushing(int cyc, const CornerPost& p) {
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
    for (const CornerPost& p : kPosts)
        if (inBand(cyc, p) && pushing(cyc, p)) pTBFriction[cyc] += kPushPerTick;
    if (pTBFriction[cyc] <= kPostPushToClimb) return;
    for (const CornerPost& p : kPosts) {
        if (!inBand(cyc, p) || backHalf(pY[cyc]) != p.back) continue;
        pAnimTim[cyc] = 0;
        pAnim[cyc] = p.climb;
        pReady[cyc] = 0;
        pTBFriction[cyc] = 0;
        return;
    }
}

const CornerPost* PostPerchedOn(int v) {
    if (pAnim[v] != kAnimPerch) return nullptr;
    for (const CornerPost& p : kPosts) {
        const float perchX = p.back ? kBackPerchX : kFrontPerchX;
        if (wX[v] == p.side * perchX && pY[v] == (p.back ? kBackPerchDepth : kFrontPerchDepth)) return &p;
    }
    return nullptr;
}

PostAim CornerSpotOf(const CornerPost& p) {
    return {p.side * kCornerSpot, p.back ? kBackLine + kLineReach / 3 : kFrontLine - kLineReach / 3};
}

namespace {

// From the corner spot on past the post; at a front post first across to the ring's edge
// along the spot's line where alongTheFront.
PostAim aimAt(const CornerPost& p, float x, float depth, bool alongTheFront) {
    const bool atLine = p.back ? depth <= kBackLine + kLineReach : depth >= kFrontLine - kLineReach;
    if (!atLine || p.side * x < kCornerSpot - kLineReach) return CornerSpotOf(p);
    if (alongTheFront && !p.back && p.side * x < kRingRight)
        return {p.side * (kBandFar + kBeyondPost), CornerSpotOf(p).depth};
    return {p.side * (kBandFar + kBeyondPost), p.back ? kBackLine - kBeyondPost : kFrontLine + kBeyondPost};
}

}  // namespace

PostAim PostAimFrom(float x, float depth) {
    const CornerPost nearest{0, x < 0 ? -1.0f : 1.0f, backHalf(depth)};
    return aimAt(nearest, x, depth, false);
}

PostAim PostAimTo(const CornerPost& p, float x, float depth) { return aimAt(p, x, depth, true); }

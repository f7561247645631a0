#include "anim/rope_crossing.h"

#include <cmath>
#include <span>

#include "state/arena_geometry.h"
#include "state/frame_numbers.h"
#include "state/slots.h"
#include "stepping/pose_rows.h"

namespace {

using pose::kLayerFromDepth;
using pose::Row;

// The side step in depth, on the tick he ducks through: back when coming in, forward
// when going out.
constexpr float kSideStep = 45;
void stepBack(int cyc) { pY[cyc] -= kSideStep; }
void stepForward(int cyc) { pY[cyc] += kSideStep; }

// A crossing's path. Front crossings move in depth (the layer follows it unless the row
// names one); side crossings move in x, given for the right side and mirrored on the
// left, with one step in depth. Each ends with him standing free.
constexpr Row kFrontIn[] = {
    {1, {40, {}, 415, 403}},
    {11, {41, {}, 395, 403}},
    {21, {370, {}, 325, 403}},
    {31, {372, {}, 315, 403}},
    {41, {kOwnCrouchFrame, {}, 310, kLayerFromDepth}},
    {56, {kOwnStandFrame, {}, 310, kLayerFromDepth}},
    pose::StandFree(60),
};
// Drawn behind the front ropes until he drops to the floor.
constexpr Row kFrontOut[] = {
    {1, {kOwnCrouchFrame, {}, 310}}, {16, {372, {}, 315}}, {26, {371, {}, 325}}, {36, {41, {}, 395, 410}},
    {46, {40, {}, 415, 410}},        pose::StandFree(55),
};
constexpr Row kSideIn[] = {
    {1, {20, 305}}, {16, {411, 270}, stepBack}, {31, {412, 245}}, {46, {413, 210}}, {61, {kOwnStandFrame, 200}},
    pose::StandFree(70),
};
constexpr Row kSideOut[] = {
    {1, {413, 210}}, {16, {412, 245}}, {31, {411, 270}}, {46, {20, 305}, stepForward}, {61, {kOwnStandFrame, 316}},
    pose::StandFree(70),
};

struct Crossing {
    int anim;
    std::span<const Row> path;
    bool front;
    int inside;       // pInside from the first tick
    int side;         // the ring's side: 0 right, 1 left (the side path's mirror)
    int facing;       // pDir while backing out of a side, or kKeep
};

const Crossing kCrossings[] = {
    {kAnimFrontIn, kFrontIn, true, 1, 0, kKeep},  {kAnimFrontOut, kFrontOut, true, 0, 0, kKeep},
    {kAnimRightIn, kSideIn, false, 1, 0, kKeep},  {kAnimRightOut, kSideOut, false, 0, 0, 1},
    {kAnimLeftIn, kSideIn, false, 1, 1, kKeep},   {kAnimLeftOut, kSideOut, false, 0, 1, 0},
};

void cross(int cyc, const Crossing& c) {
    if (!c.front) {
        // A side entry never ends behind the back rope.
        if (c.inside == 1 && pY[cyc] < kRingBack) pY[cyc] = kRingBack;
        if (c.facing != kKeep) pDir[cyc] = c.facing;
        // Taken before this tick's step, so the layer follows the depth a tick late.
        pZ[cyc] = int(std::trunc(pY[cyc]));
    }
    pInside[cyc] = c.inside;
    pose::Step(c.path, cyc, {.dir = c.side});
}

}  // namespace

void RopeCrossing(int cyc) {
    for (const Crossing& c : kCrossings)
        if (c.anim == pAnim[cyc]) return cross(cyc, c);
}

int CrossingTicks(int anim) {
    for (const Crossing& c : kCrossings)
        if (c.anim == anim) return c.path.back().from;
    return 0;
}

#include "anim/rope_crossing.h"

#include <cmath>
#include <span>

#include "state/arena_geometry.h"
#include "state/frame_numbers.h"
#include "state/frame_stages.h"
#include "state/slots.h"
#include "state/stage_rows.h"

namespace {

constexpr int kLayerFromDepth = -2;   // the whole part of the depth

// A row of a crossing's path, applying from its first tick on and replacing the one
// before. Front crossings move in depth, side crossings in x with one step in depth.
struct PathRow {
    int from;
    int frame;        // or kOwnStandFrame, kOwnCrouchFrame
    float place;      // depth (front) or x for facing the right side (sides)
    int layer = kLayerFromDepth;   // front crossings only; sides always follow the depth
    float depthStep = 0;           // sides: added to the depth on the row's first tick
};

constexpr PathRow kFrontIn[] = {
    {1, 40, 415, 403}, {11, 41, 395, 403}, {21, 370, 325, 403}, {31, 372, 315, 403},
    {41, kOwnCrouchFrame, 310}, {56, kOwnStandFrame, 310},
};
// Drawn behind the front ropes until he drops to the floor.
constexpr PathRow kFrontOut[] = {
    {1, kOwnCrouchFrame, 310, kKeep}, {16, 372, 315, kKeep}, {26, 371, 325, kKeep},
    {36, 41, 395, 410}, {46, 40, 415, 410},
};
constexpr PathRow kSideIn[] = {
    {1, 20, 305}, {16, 411, 270, kLayerFromDepth, -45}, {31, 412, 245}, {46, 413, 210}, {61, kOwnStandFrame, 200},
};
constexpr PathRow kSideOut[] = {
    {1, 413, 210}, {16, 412, 245}, {31, 411, 270}, {46, 20, 305, kLayerFromDepth, 45}, {61, kOwnStandFrame, 316},
};

struct Crossing {
    int anim;
    std::span<const PathRow> path;
    bool front;
    int inside;       // pInside from the first tick
    float side;       // 1 right, -1 left: mirrors the x of a side path
    int facing;       // pDir while backing out of a side, or kKeep
    int end;          // the tick on which he stands free
};

const Crossing kCrossings[] = {
    {kAnimFrontIn, kFrontIn, true, 1, 1, kKeep, 60},  {kAnimFrontOut, kFrontOut, true, 0, 1, kKeep, 55},
    {kAnimRightIn, kSideIn, false, 1, 1, kKeep, 70},  {kAnimRightOut, kSideOut, false, 0, 1, 1, 70},
    {kAnimLeftIn, kSideIn, false, 1, -1, kKeep, 70},  {kAnimLeftOut, kSideOut, false, 0, -1, 0, 70},
};

void front(int cyc, const PathRow& row) {
    pY[cyc] = row.place;
    if (row.layer == kLayerFromDepth) pZ[cyc] = int(std::trunc(pY[cyc]));
    else if (row.layer != kKeep) pZ[cyc] = row.layer;
}

void side(int cyc, const Crossing& c, const PathRow& row) {
    wX[cyc] = c.side * row.place;
    if (row.depthStep != 0 && pAnimTim[cyc] == row.from) pY[cyc] += row.depthStep;
}

void cross(int cyc, const Crossing& c) {
    if (!c.front) {
        // A side entry never ends behind the back rope.
        if (c.inside == 1 && pY[cyc] < kRingBack) pY[cyc] = kRingBack;
        if (c.facing != kKeep) pDir[cyc] = c.facing;
        // Taken before this tick's step, so the layer follows the depth a tick late.
        pZ[cyc] = int(std::trunc(pY[cyc]));
    }
    pInside[cyc] = c.inside;

    if (const PathRow* current = RowAt(c.path, pAnimTim[cyc])) {
        pFrame[cyc] = OwnFrame(cyc, current->frame);
        if (c.front) front(cyc, *current);
        else side(cyc, c, *current);
    }
    if (pAnimTim[cyc] >= c.end) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
    }
}

}  // namespace

void RopeCrossing(int cyc) {
    for (const Crossing& c : kCrossings)
        if (c.anim == pAnim[cyc]) return cross(cyc, c);
}

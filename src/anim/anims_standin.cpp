// Stand-in for the animation step until it lands: standing, walking, the entrance pose
// and the six rope crossings, just as far as the match engine's entrances need them.
#include "anim/anims.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

struct Crossing {
    int anim;
    int endTick;
    int inside;            // pInside while it runs
    float fromX, toX;      // travel in x (unused when fromX == toX == 0)
    float fromY, toY;      // travel in depth (unused when both are 0)
};

const Crossing kCrossings[] = {
    {330, 60, 1, 0, 0, 415, 310},   {331, 55, 0, 0, 0, 310, 415},   {332, 70, 1, 305, 200, 0, 0},
    {333, 70, 0, 210, 316, 0, 0},   {334, 70, 1, -305, -200, 0, 0}, {335, 70, 0, -210, -316, 0, 0},
};

float along(float from, float to, int t, int end) {
    return from + (to - from) * static_cast<float>(t) / static_cast<float>(end);
}

void cross(int cyc, const Crossing& c) {
    const int t = pAnimTim[cyc] < c.endTick ? pAnimTim[cyc] : c.endTick;
    pInside[cyc] = c.inside;
    if (c.fromX != 0.0f || c.toX != 0.0f) wX[cyc] = along(c.fromX, c.toX, t, c.endTick);
    if (c.fromY != 0.0f || c.toY != 0.0f) pY[cyc] = along(c.fromY, c.toY, t, c.endTick);
    pZ[cyc] = static_cast<int>(pY[cyc]);
    pFrame[cyc] = t < c.endTick - 10 ? pCrouchFrame[cyc] : pStandFrame[cyc];
    if (pAnimTim[cyc] >= c.endTick) {
        pAnim[cyc] = 0;
        pReady[cyc] = 1;
    }
}

void entrancePose(int cyc) {
    const bool wrestler = pJob[cyc] == 0;
    wX[cyc] = wrestler ? -650.0f : -680.0f;
    pY[cyc] = wrestler ? 202.0f : 200.0f;
    pZ[cyc] = static_cast<int>(pY[cyc]);
    const int k = pHolding[cyc] > 0 ? weapType[pHolding[cyc]] : 0;
    pFrame[cyc] = k > 0 ? weapFrame[k] : pRunFrame[cyc] + (pAnimTim[cyc] <= 10 ? 2 : 0);
    if (pAnimTim[cyc] >= 86) {
        pAnim[cyc] = 0;
        pReady[cyc] = 1;
    }
}

}  // namespace

void Anims(int cyc) {
    ++pAnimTim[cyc];
    if (pAnim[cyc] == 0) {
        pDown[cyc] = pCounting[cyc] = pCounter[cyc] = pGrappling[cyc] = pGrappler[cyc] = 0;
        if (++pLoopTim[cyc] > pBreathe[cyc]) pLoopTim[cyc] = 0;
        pFrame[cyc] = pStandFrame[cyc] + (pLoopTim[cyc] > pBreathe[cyc] / 2 ? 3 : 0);
    } else if (pAnim[cyc] == 1) {
        if (++pLoopTim[cyc] > 32) pLoopTim[cyc] = 0;
        const int phase = pLoopTim[cyc];
        pFrame[cyc] = pRunFrame[cyc] + (phase <= 8 ? 0 : phase <= 16 ? 1 : phase <= 24 ? 0 : 2);
    } else if (pAnim[cyc] == 62) {
        entrancePose(cyc);
    } else {
        for (const Crossing& c : kCrossings)
            if (pAnim[cyc] == c.anim) cross(cyc, c);
    }
}

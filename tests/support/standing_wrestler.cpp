/*
 * Writes a fixed standing, ready and healthy state into one slot of the per-slot arrays.
 */
#include "support/standing_wrestler.h"

#include "state/slots.h"

namespace testing_support {

void PlaceStandingWrestler(int slot, float x, float y, int dir) {
    wX[slot] = x;
    pY[slot] = y;
    // The layer is the depth truncated: y 3.7 gives layer 3.
    pZ[slot] = static_cast<int>(y);
    pDir[slot] = dir;
    pAnim[slot] = 0;
    pAnimTim[slot] = 0;
    pReady[slot] = 1;
    pHealth[slot] = 200;
    pHP[slot] = 25;
    pHeat[slot] = 50;
    pBreathe[slot] = 150;
    pStandFrame[slot] = 20;
    pDeadFrame[slot] = 370;
    attStr[slot] = attEnd[slot] = attPop[slot] = 50;
}

}  // namespace testing_support

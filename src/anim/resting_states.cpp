#include "anim/resting_states.h"

#include "state/slot_condition.h"
#include "state/slot_figure.h"

void Standing(int cyc) {
    // Only this slot's own ends of its links: whoever still points at it keeps doing so
    // until its own state clears it.
    pDown[cyc] = 0;
    pHurting[cyc] = 0;
    pCounting[cyc] = 0;
    pCount[cyc] = 0;
    pCounter[cyc] = 0;
    pGrappling[cyc] = 0;
    pGrappler[cyc] = 0;
    // Standing, he is in nobody's hold: a tap-out from an earlier one is over.
    pTapping[cyc] = 0;

    // The phase goes on from wherever the last looping pose left it.
    pLoopTim[cyc] += 1;
    if (pLoopTim[cyc] > pBreathe[cyc]) pLoopTim[cyc] = 0;
    pFrame[cyc] = pStandFrame[cyc];
    if (pLoopTim[cyc] > pBreathe[cyc] / 2) pFrame[cyc] = pStandFrame[cyc] + kBreathFrameOffset;
}

namespace {

// The walk cycle by phase: first step, passing, second step, passing on the other leg.
struct WalkPhase {
    int last;     // last phase showing this frame
    int offset;   // on pRunFrame
};
constexpr WalkPhase kWalkPhases[] = {{8, 0}, {16, 1}, {24, 0}, {kWalkCycleLast, 2}};

}  // namespace

void Walking(int cyc) {
    pLoopTim[cyc] += 1;
    if (pLoopTim[cyc] > kWalkCycleLast) pLoopTim[cyc] = 0;
    for (const WalkPhase& phase : kWalkPhases)
        if (pLoopTim[cyc] <= phase.last) {
            pFrame[cyc] = pRunFrame[cyc] + phase.offset;
            return;
        }
}

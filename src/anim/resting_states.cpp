#include "anim/resting_states.h"

#include "state/slot_condition.h"
#include "state/slot_figure.h"

// Only this slot's own ends of its links: whoever still points at it keeps doing so until
// its own state clears it.
void OnHisFeet(int cyc) {
    pDown[cyc] = 0;
    // The referee who gave the fall he lay in, or the fall for the hold he had on, lets
    // go of him: the count links keep that referee only until he stands.
    pCounter[cyc] = 0;
}

void Standing(int cyc) {
    OnHisFeet(cyc);
    pGrappler[cyc] = 0;
    // Standing, he is in nobody's hold: a tap-out from an earlier one is over.
    pTapping[cyc] = 0;
    pHurting[cyc] = 0;
    pCounting[cyc] = 0;
    pCount[cyc] = 0;
    pGrappling[cyc] = 0;

    pose::StepLoop(kStandingBreath, cyc);
}

namespace {

// The walk cycle: first step, passing, second step, passing on the other leg.
constexpr int kWalkFrames[] = {OwnRunFrame(0), OwnRunFrame(1), OwnRunFrame(0), OwnRunFrame(2)};
constexpr pose::Loop kWalk{kWalkCycleLast, kWalkFrames};

}  // namespace

void Walking(int cyc) { pose::StepLoop(kWalk, cyc); }

#include "match/ai/computer_step_out.h"

#include <cmath>

#include "combat/ring_zones.h"
#include "state/match_settings.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"

namespace {

// The stuck counter gains 3 a tick net while the slot walks on the spot: a few ticks.
constexpr int kStuckSteps = 12;
constexpr int kHysteresisTicks = 10;

struct Way {
    int *flag, *timer, *oppositeTimer;
    float ticks = 0;   // walking ticks to the box's edge
    bool open = false;
};

// Out along one axis, on the side of the box's middle the slot stands on (the only way
// the blocking lets him step); open when the box's edge lies within his area.
Way wayOut(float at, float middle, float halfSize, float step, int low, int high, int* less, int* lessTim, int* more,
           int* moreTim) {
    const bool towardsMore = at >= middle;
    const float edge = towardsMore ? middle + halfSize : middle - halfSize;
    Way w{towardsMore ? more : less, towardsMore ? moreTim : lessTim, towardsMore ? lessTim : moreTim};
    w.ticks = std::fabs(edge - at) / step;
    w.open = step > 0 && edge >= static_cast<float>(low) && edge <= static_cast<float>(high);
    return w;
}

// Slot i's way out of the box of a slot standing at (x, depth): the same box round either
// of them holds the other.
Way wayOutFrom(int i, float x, float depth) {
    const Way across =
        wayOut(wX[i], x, kBlockHalfWidth, pSpeed[i], lLeft[i], lRight[i], cLeft, cLeftTim, cRight, cRightTim);
    // Depth is walked at half the speed of x.
    const Way deep =
        wayOut(pY[i], depth, kBlockHalfDepth, pSpeed[i] / 2.0f, lTop[i], lBot[i], cUp, cUpTim, cDown, cDownTim);
    if (!deep.open || (across.open && across.ticks <= deep.ticks)) return across;
    return deep;
}

void take(int i, const Way& out) {
    cUp[i] = cDown[i] = cLeft[i] = cRight[i] = 0;
    out.flag[i] = 1;
    out.timer[i] = kHysteresisTicks;
    out.oppositeTimer[i] = 0;
}

// Slot i has got nowhere for a few steps, and every way he presses now leads towards the
// middle of the box of the slot standing at (x, depth), which the blocking takes back.
bool heldIn(int i, float x, float depth) {
    if (pNowhere[i] <= kStuckSteps) return false;
    const bool across = cLeft[i] == 1 || cRight[i] == 1, deep = cUp[i] == 1 || cDown[i] == 1;
    const bool inwardAcross = (cLeft[i] == 1 && wX[i] > x) || (cRight[i] == 1 && wX[i] < x);
    const bool inwardDeep = (cUp[i] == 1 && pY[i] > depth) || (cDown[i] == 1 && pY[i] < depth);
    return (across || deep) && (!across || inwardAcross) && (!deep || inwardDeep);
}

}  // namespace

void StepOutOfOverlap(int i) {
    const int v = OverlappedBlocker(i);
    if (v != 0 && heldIn(i, wX[v], pY[v])) {
        const Way out = wayOutFrom(i, wX[v], pY[v]);
        if (out.open) take(i, out);
        return;
    }
    for (int w = 1; w <= no_plays; ++w) {
        if (w == i || OverlappedBlocker(w) != i || !heldIn(w, wX[i], pY[i]) || wayOutFrom(w, wX[i], pY[i]).open)
            continue;
        const Way aside = wayOutFrom(i, wX[w], pY[w]);
        if (aside.open) take(i, aside);
        return;
    }
}

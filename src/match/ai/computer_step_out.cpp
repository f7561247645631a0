#include "match/ai/computer_step_out.h"

#include <cmath>

#include "combat/ring_zones.h"
#include "match/climbing.h"
#include "state/match_settings.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

// The stuck counter gains 3 a tick net while the slot walks on the spot: a few ticks.
constexpr int kStuckSteps = 12;
constexpr int kHysteresisTicks = 10;

// The flags of one axis: towards less (left, up) and towards more (right, down).
struct Axis {
    int *less, *lessTim, *more, *moreTim;
    bool deep;
};
constexpr Axis kAcross{cLeft, cLeftTim, cRight, cRightTim, false}, kDeep{cUp, cUpTim, cDown, cDownTim, true};

struct Way {
    int *flag, *timer, *opposite, *oppositeTimer;
    float ticks = 0;   // walking ticks to the box's edge
    bool open = false;
    float edge = 0;    // where the way leaves the box, on its axis
};

// Out along one axis to the box's edge on one side; open when that edge lies within the
// slot's area.
Way wayTo(bool towardsMore, float at, float edge, float step, int low, int high, const Axis& a) {
    Way w{towardsMore ? a.more : a.less, towardsMore ? a.moreTim : a.lessTim, towardsMore ? a.less : a.more,
          towardsMore ? a.lessTim : a.moreTim};
    w.ticks = std::fabs(edge - at) / step;
    w.open = step > 0 && edge >= static_cast<float>(low) && edge <= static_cast<float>(high);
    w.edge = edge;
    return w;
}

// Inside the box, the only way the blocking lets him step: on the side of its middle he
// stands on.
Way wayOut(float at, float middle, float halfSize, float step, int low, int high, const Axis& a) {
    const bool towardsMore = at >= middle;
    return wayTo(towardsMore, at, towardsMore ? middle + halfSize : middle - halfSize, step, low, high, a);
}

// Whether slot i could stand where way w leaves the box, along axis a.
bool endStands(int i, const Way& w, const Axis& a) {
    return a.deep ? StepStands(i, wX[i], w.edge) : StepStands(i, w.edge, pY[i]);
}

// Beside the box, in its band, he may leave the band on either side: the shorter open way
// whose end he could stand on. His area's limits are not all that is in his way: the wall
// backstage, an item on the floor, another man. Sent into one of those, he stepped up to
// it, was sent back the other way, came back to it, and stayed in the band beside the man
// for good: on his way in from backstage, say, with an idle referee on the aisle, where
// the way above the referee's band ended behind the backstage wall.
Way eitherWay(int i, float at, float lessEdge, float moreEdge, float step, int low, int high, const Axis& a) {
    Way less = wayTo(false, at, lessEdge, step, low, high, a);
    Way more = wayTo(true, at, moreEdge, step, low, high, a);
    less.open = less.open && endStands(i, less, a);
    more.open = more.open && endStands(i, more, a);
    return !less.open || (more.open && more.ticks < less.ticks) ? more : less;
}

// Slot i's way out of the box of a slot standing at (x, depth): the same box round either
// of them holds the other.
Way wayOutFrom(int i, float x, float depth) {
    const Way across = wayOut(wX[i], x, kBlockHalfWidth, pSpeed[i], lLeft[i], lRight[i], kAcross);
    // Depth is walked at half the speed of x.
    const Way deep = wayOut(pY[i], depth, kBlockHalfDepth, pSpeed[i] / 2.0f, lTop[i], lBot[i], kDeep);
    if (!deep.open || (across.open && across.ticks <= deep.ticks)) return across;
    return deep;
}

void press(int i, const Way& w) {
    w.opposite[i] = 0;
    w.flag[i] = 1;
    w.timer[i] = kHysteresisTicks;
    w.oppositeTimer[i] = 0;
}

void take(int i, const Way& out) {
    cUp[i] = cDown[i] = cLeft[i] = cRight[i] = 0;
    press(i, out);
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

bool stepOut(int i) {
    const int v = OverlappedBlocker(i);
    if (v == 0 || !heldIn(i, wX[v], pY[v])) return false;
    const Way out = wayOutFrom(i, wX[v], pY[v]);
    if (out.open) take(i, out);
    return true;
}

// A press the hysteresis will let stand: none was made the other way these last ticks.
bool pressed(int i, const int* flag, const int* oppositeTimer) { return flag[i] == 1 && oppositeTimer[i] == 0; }

// The step slot i's presses make this tick, x and depth (walked at half the speed).
struct Step {
    float dx, dy;
};
Step stepPressed(int i) {
    const float dx = pressed(i, cRight, cLeftTim) ? pSpeed[i] : pressed(i, cLeft, cRightTim) ? -pSpeed[i] : 0;
    const float dy = pressed(i, cDown, cUpTim) ? pSpeed[i] / 2 : pressed(i, cUp, cDownTim) ? -pSpeed[i] / 2 : 0;
    return {dx, dy};
}

// A push at the ring's edge from inside it, or through a rope where it crosses, means to
// cross, to climb a post or to tag a partner: it gets nowhere for a while on purpose.
bool againstTheRopes(int i, float dx, float dy) {
    if (PushesThroughARope(i)) return true;
    if (pInside[i] != 1) return false;
    return (dx < 0 && wX[i] <= lLeft[i]) || (dx > 0 && wX[i] >= lRight[i]) || (dy < 0 && pY[i] <= lTop[i]) ||
           (dy > 0 && pY[i] >= lBot[i]);
}

// The box, standing slot's (not his man's) or else item's, beside computer wrestler i that
// his step on one axis leads into, while his step on the other axis (if he presses that
// way at all) gets him nowhere either: the referee standing over his man on the floor,
// between the two, say, or one beside him at the floor's edge. The blocking takes the step
// back for as long as he keeps within that box's band on the other axis, and the stuck
// rule's way round lasted a tick: in reach of his man, the attack scan turned him straight
// back. An item is as much in his way as a man: at the side floor's edge, below a table
// lying across that edge, he pressed up into it for good, and the stuck rule's roam sent
// him back to the ring the same way. A man set on a corner post is left to the stuck
// rule, which gives the post up.
bool inTheWay(int i, bool& across, BlockBox& box) {
    if (pJob[i] != kJobWrestler || pSpeed[i] <= 0 || pClimbAim[i] == 1 || OverlappedBlocker(i) != 0) return false;
    const auto [dx, dy] = stepPressed(i);
    if (againstTheRopes(i, dx, dy)) return false;
    const bool acrossHeld = dx != 0 && (dy == 0 || !StepStands(i, wX[i], pY[i] + dy));
    const bool deepHeld = dy != 0 && (dx == 0 || !StepStands(i, wX[i] + dx, pY[i]));
    int v = acrossHeld ? BlockerAt(i, wX[i] + dx, pY[i]) : 0;
    across = v != 0;
    if (v == 0 && deepHeld) v = BlockerAt(i, wX[i], pY[i] + dy);
    if (v != 0) {
        box = SlotBox(v);
        return v != pFoc[i];
    }
    across = acrossHeld && ItemBoxAt(wX[i] + dx, pY[i], box);
    return across || (deepHeld && ItemBoxAt(wX[i], pY[i] + dy, box));
}

bool movesTo(int i, const Place& p) { return p.x != wX[i] || p.depth != pY[i]; }

// A diagonal step of computer wrestler i that the blocking takes back whole, while one of
// its halves alone would get him somewhere: he takes that half. In the notch between two
// railings side by side, the slide along one (the blocking's answer to a step that comes
// at a box across its corner) runs into the other, and he pressed into both for good.
void takeTheHalfThatGoes(int i) {
    if (pJob[i] != kJobWrestler || pSpeed[i] <= 0) return;
    const auto [dx, dy] = stepPressed(i);
    if (dx == 0 || dy == 0 || movesTo(i, StepTo(i, wX[i] + dx, pY[i] + dy))) return;
    if (movesTo(i, StepTo(i, wX[i] + dx, pY[i]))) cUp[i] = cDown[i] = 0;
    else if (movesTo(i, StepTo(i, wX[i], pY[i] + dy))) cLeft[i] = cRight[i] = 0;
}

// He leaves the band the short way his area allows, pressing on as he did, tick by tick
// until his step is clear of the box: out of its band, the blocking lets him slide along
// it, and past it he goes on to his target.
void goRound(int i) {
    bool across = false;
    BlockBox box{};
    if (!inTheWay(i, across, box)) return;
    const Way round = across ? eitherWay(i, pY[i], box.top, box.bottom, pSpeed[i] / 2.0f, lTop[i], lBot[i], kDeep)
                             : eitherWay(i, wX[i], box.left, box.right, pSpeed[i], lLeft[i], lRight[i], kAcross);
    if (round.open) press(i, round);
}

}  // namespace

void StepOutOrRound(int i) {
    if (stepOut(i)) return;
    for (int w = 1; w <= no_plays; ++w) {
        if (w == i || OverlappedBlocker(w) != i || !heldIn(w, wX[i], pY[i]) || wayOutFrom(w, wX[i], pY[i]).open)
            continue;
        const Way aside = wayOutFrom(i, wX[w], pY[w]);
        if (aside.open) take(i, aside);
        return;
    }
    goRound(i);
    takeTheHalfThatGoes(i);
}

// Climbing: the cage gates, the six rope crossings, the corner posts, then the tag-team
// apron positions.
#include "match/climbing.h"

#include "match/corner_posts.h"
#include "match/tag_corners.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

enum class Way { In, Out };

struct RopeCrossing {
    int anim;
    int* held;   // the control flag that pushes
    Way way;
    // Push zone; each bound says whether it is included.
    float left, right;
    bool leftIn, rightIn;
    float top, bottom;
    bool topIn, bottomIn;
};

// Six crossings, an in and an out for each of the front, right and left ropes; the in and out
// zones of each rope differ, and each bound carries its own inclusion flag, so the front-in zone
// takes depths above 390 up to and including kFrontFloorTop.
const RopeCrossing kCrossings[] = {
    {kAnimFrontIn, cUp, Way::In, kRingLeft, kRingRight, true, true, 390, kFrontFloorTop, false, true},
    {kAnimFrontOut, cDown, Way::Out, kRingLeft, kRingRight, true, true, kRingFront, 320, true, false},
    {kAnimRightIn, cLeft, Way::In, 300, kSideFloorEdge, true, true, 200, 350, false, false},
    {kAnimRightOut, cRight, Way::Out, kRingRight, 215, true, true, 175, 290, true, false},
    {kAnimLeftIn, cRight, Way::In, -kSideFloorEdge, -300, true, true, 200, 350, true, false},
    {kAnimLeftOut, cLeft, Way::Out, -215, kRingLeft, true, true, 175, 290, true, false},
};

// With included true the bound itself counts, so above(5, 5, true) holds and above(5, 5, false)
// does not.
bool above(float v, float bound, bool included) { return included ? v >= bound : v > bound; }
bool below(float v, float bound, bool included) { return included ? v <= bound : v < bound; }

bool inZone(int cyc, const RopeCrossing& c) {
    return above(wX[cyc], c.left, c.leftIn) && below(wX[cyc], c.right, c.rightIn) &&
           above(pY[cyc], c.top, c.topIn) && below(pY[cyc], c.bottom, c.bottomIn);
}

struct CageGates {
    bool heldIn = false;
    bool shutOut = false;
};

// With the cage on, a slot with job 2 is shut out and any other is held in; pMatchState 2 turns
// that into shut out, and a matchstate of 2 opens both ways.
CageGates cageGates(int cyc) {
    CageGates g;
    if (optCage != 1) return g;
    if (pJob[cyc] == 2) g.shutOut = true;
    else g.heldIn = true;
    if (pMatchState[cyc] == 2) {
        g.shutOut = true;
        g.heldIn = false;
    }
    if (matchstate == 2) g.heldIn = g.shutOut = false;
    return g;
}

// Zeroing pFriction makes every later crossing in this tick's loop start its push again from
// nothing.
void start(int cyc, int anim) {
    pAnimTim[cyc] = 0;
    pAnim[cyc] = anim;
    pReady[cyc] = 0;
    pFriction[cyc] = 0;
}

}  // namespace

PushZone CrossingPushZone(int anim) {
    for (const RopeCrossing& c : kCrossings)
        if (c.anim == anim) return {c.left, c.right, c.top, c.bottom};
    // An unknown animation gets the zero-initialised zone.
    return {};
}

// Reads the zones without adding to the push counter.
bool PushesThroughARope(int cyc) {
    for (const RopeCrossing& c : kCrossings)
        if (c.held[cyc] == 1 && inZone(cyc, c)) return true;
    return false;
}

void Climbing(int cyc) {
    const CageGates gates = cageGates(cyc);
    if (optCage == 1 && gates.shutOut && pOutTim[cyc] > 0) --pOutTim[cyc];

    bool crossed = false;
    for (const RopeCrossing& c : kCrossings) {
        if (c.held[cyc] != 1) continue;
        const bool mayEnter = pMatchState[cyc] < 2;
        // Two a tick in a zone, so from zero the counter passes kRopePushToCross (30) on the
        // sixteenth tick, at 32.
        if (inZone(cyc, c) && (c.way == Way::Out || mayEnter)) pFriction[cyc] += 2;
        if (pFriction[cyc] <= kRopePushToCross) continue;
        // In needs a slot that may enter, outside the ring and not shut out; out needs one inside
        // and not held in.
        const bool allowed = c.way == Way::In ? mayEnter && pInside[cyc] == 0 && !gates.shutOut
                                              : pInside[cyc] == 1 && !gates.heldIn;
        if (allowed) {
            start(cyc, c.anim);
            crossed = true;
        }
    }
    // A crossing begun this tick is not cut short by a climb.
    if (!crossed) CornerClimbs(cyc);
    // Tag positions are checked every tick, crossing or not.
    TagCorners(cyc);
}

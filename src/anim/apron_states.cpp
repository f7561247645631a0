#include "anim/apron_states.h"

#include "anim/apron_positions.h"
#include "anim/resting_states.h"
#include "combat/drop.h"
#include "platform/random.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"
#include "stepping/pose_rows.h"

namespace {

constexpr int kSlapFrame = 201;
constexpr int kSlapStandsFrom = 16, kSlapEnd = 25;
constexpr int kOutEnd = 45, kInEnd = 55;
// Ticks a wrestler may stay in the ring without being legal: the one who tagged out to
// get to the apron, the one tagged in to climb through the ropes.
constexpr int kTaggedOutGrace = 300, kTaggedInGrace = 500;
constexpr int kCallArmUp = 496, kCallArmOut = 420;   // calling for the tag
constexpr int kRestlessFrame = 1;                  // on the stand frame
// A computer partner allowed in (a pin to break up) slips in on one tick in this many.
constexpr int kSlipInChance = 100;

void enter(int cyc, int anim) {
    pAnim[cyc] = anim;
    pAnimTim[cyc] = 0;
    pReady[cyc] = 0;
}

// The slap, or the partner's hand meeting it.
void slapPose(int cyc) {
    static constexpr pose::Row kSlap[] = {{0, kSlapFrame}, {kSlapStandsFrom, kOwnStandFrame}};
    pose::Step(kSlap, cyc);
}

// He claims the position on every tick of the way out too: a claim made from inside
// the ring box would otherwise be given up by the corner clean-up before he has moved,
// and another partner could take the same place.
void goOut(int cyc, const ApronPosition& p) {
    Drop(cyc);
    ApronHolder(p) = cyc;
    pose::Step(p.out, cyc);
    if (pAnimTim[cyc] >= kOutEnd) enter(cyc, p.firstAnim + kApronWait);
}

void breathe(int cyc, const ApronPosition& p) {
    pose::StepLoop(kStandingBreath, cyc);
    if (p.restless) pFrame[cyc] = pStandFrame[cyc] + kRestlessFrame;
}

void wait(int cyc, const ApronPosition& p) {
    wX[cyc] = p.waitX;
    pY[cyc] = p.waitY;
    pZ[cyc] = p.waitLayer;
    pDir[cyc] = p.waitFacing;
    ApronHolder(p) = cyc;
    breathe(cyc, p);
    if (cTaunt[cyc] == 1) {
        pFrame[cyc] = p.restless ? kCallArmOut : kCallArmUp;
        pWalkAtt[tmLegal[p.team]] = p.callAttitude;
    }
    // The draw is made for players too, so that who drives a slot never shifts the
    // game's random numbers.
    const bool chance = TruncRnd(0, kSlipInChance) == 0 || pControl[cyc] > 0;
    if (chance && p.pushIn[cyc] == 1 && pChaosTim[cyc] > 0 && pWatched[cyc] == 0)
        enter(cyc, p.firstAnim + kApronClimbIn);
    if (tmLegal[p.team] == cyc || pMatchState[cyc] == 2) enter(cyc, p.firstAnim + kApronClimbIn);
}

void takeTag(int cyc, const ApronPosition& p) {
    slapPose(cyc);
    pChaosTim[cyc] = kTaggedInGrace;
    if (pAnimTim[cyc] >= kSlapEnd) enter(cyc, p.firstAnim + kApronClimbIn);
}

// He gives the position up only while it is his: once he has stepped off, the next
// partner may already be on his way to it, and must not lose it to someone climbing in.
void climbIn(int cyc, const ApronPosition& p) {
    if (ApronHolder(p) == cyc) ApronHolder(p) = 0;
    pose::Step(p.in, cyc);
    if (pAnimTim[cyc] >= kInEnd) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
        pWalkAtt[cyc] = kWalkNearFocus;   // back in the ring, for his man
    }
}

}  // namespace

void TagSlap(int cyc) {
    Drop(cyc);
    slapPose(cyc);
    pChaosTim[cyc] = kTaggedOutGrace;
    if (pAnimTim[cyc] >= kSlapEnd) {
        pAnim[cyc] = kAnimStanding;
        pAnimTim[cyc] = 0;
        pReady[cyc] = 1;
    }
}

void ApronStates(int cyc) {
    const ApronPosition* p = ApronPositionOf(pAnim[cyc]);
    if (!p) return;
    const int first = p->firstAnim;
    if (pAnim[cyc] == first + kApronGoOut) goOut(cyc, *p);
    if (pAnim[cyc] == first + kApronWait) wait(cyc, *p);
    if (pAnim[cyc] == first + kApronTakeTag) takeTag(cyc, *p);
    if (pAnim[cyc] == first + kApronClimbIn) climbIn(cyc, *p);
}

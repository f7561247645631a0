#include "match/action_starts.h"

#include <cmath>

#include "anim/resting_states.h"
#include "combat/drop.h"
#include "match/climbing.h"
#include "match/referee_counts.h"
#include "match/walk_step.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/attack_viability.h"
#include "state/frame_numbers.h"
#include "state/held_weapon.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

void clearActions(int i) { cPunch[i] = cKick[i] = cBig[i] = cPin[i] = cGrab[i] = cPick[i] = cBurn[i] = 0; }

void gates(int i) {
    if (teams == kTagTeams && pChaosTim[i] == 0 && tmLegal[pTeam[i]] != i) clearActions(i);
    if (promo > 0 && promotim > 0 && pOutTim[i] == 0) {
        cPunch[i] = cKick[i] = cBig[i] = cPin[i] = cGrab[i] = cBurn[i] = 0;
        if (pControl[i] == 0) cUp[i] = cDown[i] = cLeft[i] = cRight[i] = 0;
    }
    if (matchstate == 0) cPunch[i] = cKick[i] = cBig[i] = cPin[i] = cGrab[i] = 0;
    // Free to act, he is on his feet, whether he goes on to stand, walk or strike. A man
    // let up from the mat straight into a walk (a hold let go of him, a pin broken under
    // him) never passed the standing state and kept the mat's marks for as long as he
    // walked: every rule that asks counted him down, nobody struck or grabbed him, and
    // his time outside never ran.
    pAnim[i] = kAnimStanding;
    OnHisFeet(i);
    if (pDazed[i] == 1) {
        clearActions(i);
        cTaunt[i] = 0;
    }
    if (optBrawl == 1) cGrab[i] = 0;
}

void walkStep(int i) {
    pAnim[i] = kAnimWalking;
    pTauntAtt[i] = 0;
    pTaunter[i] = 0;
}

// README, Known limits: 'A man at a side floor's edge beside the front apron who presses
// only across towards the ring walks up along the apron's end to the side ropes.' There
// the edge runs on from the side ropes' push down to the front floor, and the apron's end
// stands in the way across: a man who pressed across towards the ring, and no arrow in
// depth, walked on the spot for as long as he held it, and a player who held the arrow in
// to get back never got in (a Best of Three, 90 seconds and 22 blows). The side ropes'
// push takes him over them.
void roundTheApronsEnd(int i, const WalkStep& step) {
    if (cUp[i] == 1 || cDown[i] == 1 || cLeft[i] == cRight[i] || pInside[i] == 1) return;
    const bool fromTheLeft = cRight[i] == 1;
    const PushZone z = CrossingPushZone(fromTheLeft ? kAnimLeftIn : kAnimRightIn);
    const float across = fromTheLeft ? wX[i] : -wX[i];
    const float edge = fromTheLeft ? z.left : -z.right;
    const bool atTheEdge = across <= edge && across + step.x > edge;
    if (atTheEdge && pY[i] >= z.bottom && pY[i] < kFrontFloorTop) pY[i] -= step.depth;
}

// Both of a pair held cancel each other; a diagonal takes both steps in full.
void walk(int i) {
    const WalkStep step = WalkStepOf(i);
    roundTheApronsEnd(i, step);
    if (cUp[i] == 1 && cDown[i] == 0) {
        pY[i] -= step.depth;
        walkStep(i);
    }
    if (cDown[i] == 1 && cUp[i] == 0) {
        pY[i] += step.depth;
        walkStep(i);
    }
    if (cLeft[i] == 1 && cRight[i] == 0) {
        wX[i] -= step.x;
        pDir[i] = 1;
        walkStep(i);
    }
    if (cRight[i] == 1 && cLeft[i] == 0) {
        wX[i] += step.x;
        pDir[i] = 0;
        walkStep(i);
    }
}

constexpr float kGroundReach = 35.0f, kGrabReach = 40.0f, kPinReach = 30.0f, kDepthReach = 10.0f;
constexpr int kFirstPinFrame = 470, kLastPinFrame = 477;
constexpr int kPinnedFrame = 450;
constexpr int kPinnedDownTime = 50;

void start(int i, int anim) {
    pAnimTim[i] = 0;
    pAnim[i] = anim;
    pReady[i] = 0;
}

bool near(int i, int v, float dx, float dy) {
    return std::fabs(wX[i] - wX[v]) < dx && std::fabs(pY[i] - pY[v]) < dy;
}

// A downed opponent within reach of a ground strike.
bool downedInReach(int i) {
    for (int v = 1; v <= no_plays; ++v)
        if (v != i && near(i, v, kGroundReach, kDepthReach) && pDown[v] == 1 &&
            Lookup(AttackViable, pAnim[v]) == kViableDowned)
            return true;
    return false;
}

void punch(int i) {
    const int kind = HeldKind(i);
    // TNT and tacks are laid down, not swung.
    if (kind == kWeaponTNT || kind == kWeaponThumbtacks) Drop(i);
    start(i, pHolding[i] > 0 ? kAnimWeaponSwing : kAnimPunch);
}

void kick(int i) {
    if (!downedInReach(i)) start(i, kAnimKick);
    else start(i, pHolding[i] > 0 ? kAnimWeaponBlowDown : kAnimStomp);
}

void bigAttack(int i) {
    if (downedInReach(i)) start(i, kAnimCrush);
    else start(i, HeldKind(i) == kWeaponChair ? kAnimChairShot : kAnimBigAttack);
}

int randomFrame(int first, int last) {
    return TruncRnd(static_cast<float>(first), static_cast<float>(last + 1));
}

void pin(int i, int v) {
    pPinning[i] = v;
    pPinner[v] = i;
    // Behind the pinned man's back, on his line.
    pY[i] = pY[v];
    wX[i] = pDir[v] == 0 ? wX[v] - 10.0f : wX[v] + 10.0f;
    start(i, kAnimPinning);
    pPinFrame[i] = randomFrame(kFirstPinFrame, kLastPinFrame);
    pCrouchFrame[i] = randomFrame(kFirstCrouchFrame, kLastCrouchFrame);
    if (OneIn(5)) pPinFrame[i] = pPinStyle[i];
    start(v, kAnimPinned);
    pPinnedFrame[v] = kPinnedFrame;
    if (pDT[v] < kPinnedDownTime) pDT[v] = kPinnedDownTime;
}

// README, Known limits: 'An eliminated man pins nobody.' No referee may count his pin,
// and it kept the men still in from pinning the man under him; a player's press starts
// nothing, as the computer's does.
bool pinsNobody(int i) { return pMatchState[i] == kSlotOut; }

void pinPress(int i) {
    if (pJob[i] == kJobReferee) {
        RefereeChecks(i);
        return;
    }
    if (pJob[i] != kJobWrestler || pinsNobody(i)) return;
    for (int v = 1; v <= no_plays && pPinning[i] == 0; ++v)
        if (v != i && near(i, v, kPinReach, kDepthReach) && PinMayStartOn(v)) pin(i, v);
}

void pick(int i) {
    if (pCarrying[i] == 0 && pHolding[i] == 0) start(i, kAnimPickUp);
    if (pCarrying[i] > 0) start(i, kAnimPutItemDown);
    if (pHolding[i] > 0) start(i, kAnimPutWeaponDown);
}

bool groundGrabInReach(int i) {
    if (pGrappling[i] != 0) return false;
    for (int v = 1; v <= no_plays; ++v)
        if (v != i && near(i, v, kGrabReach, kDepthReach) && pDown[v] == 1 && pGrappling[v] == 0 &&
            pGrappler[v] == 0 && Lookup(AttackViable, pAnim[v]) == kViableDowned)
            return true;
    return false;
}

void burn(int i) {
    const int item = pCarrying[i];
    if (item == 0 && pHolding[i] == 0) start(i, kAnimSetAlight);
    else if (item > 0 && Lookup(iState, item) == 0) start(i, kAnimCrush);
    else if (item > 0) start(i, kAnimSetItemUp);
}

// The taunt keeps its counter: it loops on its own phase for as long as Taunt is held.
void taunt(int i) {
    pAnim[i] = kAnimTaunt;
    pReady[i] = 0;
}

}  // namespace

bool PinMayStartOn(int v) {
    return pDown[v] == 1 && pJob[v] == kJobWrestler && pAnim[v] == kAnimLying && pGrappler[v] == 0;
}

void ActionStarts(int i) {
    gates(i);
    walk(i);
    // Each start replaces the animation an earlier one chose; their other effects stay.
    if (cPunch[i] == 1) punch(i);
    if (cKick[i] == 1) kick(i);
    if (cBig[i] == 1) bigAttack(i);
    if (cPin[i] == 1) pinPress(i);
    if (cPick[i] == 1) pick(i);
    if (cGrab[i] == 1) start(i, groundGrabInReach(i) ? kAnimReachDown : kAnimGrab);
    if (cBurn[i] == 1) burn(i);
    if (cTaunt[i] == 1) taunt(i);
    Climbing(i);
}

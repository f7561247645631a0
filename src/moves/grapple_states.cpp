#include "moves/grapple_states.h"

#include <cmath>

#include "combat/blow.h"
#include "combat/drop.h"
#include "moves/move_choice.h"
#include "moves/move_start.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/attack_viability.h"
#include "state/frame_numbers.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/sound_catalogue.h"
#include "state/weapons.h"
#include "stepping/pose_rows.h"

namespace {

// Frames of the grapple.
constexpr int kReachFrame = 104, kGrabFrame = 702, kGrabMissFrame = 24;
constexpr int kLockFrame = 700, kLockStep1 = 701, kLockStep2 = 702, kLockBreath = 703;
constexpr int kHeldFrame = 710, kHeldStep1 = 711, kHeldStep2 = 712, kHeldBreath = 713;
constexpr int kBreakFrame = 60;
constexpr int kHeldDeadFrame = kLyingFaceUpFrame;

// The grab attempt's timeline.
constexpr int kShuffleFrom = 11, kShuffleTo = 24, kGrabTick = 26, kMissFrom = 41, kRecoverFrom = 56;
constexpr float kShuffleStep = 0.5f;
// Reach of the grab: strictly closer than these.
constexpr float kGrabReachX = 50, kGrabReachY = 10;

// The lock-up: the pair walks slowly, faster pulling than pushing; a step cycle of 48
// ticks for the grabber and 60 for the grabbed wrestler. Standing still they breathe.
constexpr DragSpeeds kLockDrag{.pull = 0.6f, .push = 0.3f, .depth = 0.3f};
constexpr int kLockCycle = 48, kHeldCycle = 60;
constexpr int kLockStepFrames[] = {kLockFrame, kLockStep1, kLockFrame, kLockStep2};
constexpr int kLockBreathFrames[] = {kLockFrame, kLockBreath};
constexpr int kHeldStepFrames[] = {kHeldFrame, kHeldStep1, kHeldFrame, kHeldStep2};
constexpr int kHeldBreathFrames[] = {kHeldFrame, kHeldBreath};
constexpr GripLoops kLockLoops{{kLockCycle, kLockStepFrames}, {pose::kOwnBreathLength, kLockBreathFrames}};
constexpr GripLoops kHeldLoops{{kHeldCycle, kHeldStepFrames}, {pose::kOwnBreathLength, kHeldBreathFrames}};
constexpr float kHeldApart = 30;
// The pair breaks apart once it drifts this far.
constexpr float kDriftY = 5, kDriftX = 50;
constexpr int kChoiceFrom = 10;   // no choice on the first ticks of a lock-up

// The counter roll: one chance in 300 - 2 x skill per tick, 10 in the special state.
constexpr int kCounterBase = 300, kCounterSkill = 2, kCounterSpecial = 10, kHardest = 4;
constexpr int kBreakOffEnds = 20, kBreakOffSound = 2;

// The standing wrestler v the grab attempt of a catches, if any.
bool catchable(int a, int v) {
    const bool inFront = pDir[a] == 0 ? wX[a] <= wX[v] : wX[a] >= wX[v];
    return inFront && std::fabs(wX[a] - wX[v]) < kGrabReachX && std::fabs(pY[a] - pY[v]) < kGrabReachY &&
           v != a && pGrappling[a] == 0 && pGrappling[v] == 0 && pGrappler[v] == 0 && pAnim[v] < kAnimHeld &&
           pAnim[v] != kAnimPinning && pDown[v] == 0 && Lookup(AttackViable, pAnim[v]) == kViableStanding;
}

void grab(int a, int v) {
    pGrappling[a] = v;
    pGrappler[v] = a;
    pFoc[v] = a;
    plat::playSound(sShuffle);
    pDeadFrame[v] = kHeldDeadFrame;
    pAnimTim[a] = 0;
    pAnim[a] = kAnimLockUp;
    pReady[a] = 0;
    pAnimTim[v] = 0;
    pAnim[v] = kAnimLockedUp;
    pReady[v] = 0;
    pDir[v] = pDir[a] == 0 ? 1 : 0;
    pY[v] = pY[a];
}

void catchWhoHeReaches(int a) {
    for (int v = 1; v <= no_plays; ++v)
        if (catchable(a, v)) grab(a, v);
}

// A counter is the held man's to build on: a point of heat. The strike it starts deals
// the rest.
constexpr blow::Effect kCountered[] = {blow::Heat(1, 0)};

void counterRoll(int a, int v) {
    const bool possible = TruncRnd(0, static_cast<float>(CounterOdds(a, v))) == 0 && pSpecial[a] == 0;
    if (!possible) return;
    if (pControl[v] == 0) {
        const int strike = TruncRnd(0, 4);
        if (strike == 1) cPunch[v] = 1;
        if (strike == 2) cKick[v] = 1;
        if (strike == 3) cBig[v] = 1;
    }
    if (cPunch[v] == 0 && cKick[v] == 0 && cBig[v] == 0) return;
    pAnimTim[a] = 0;
    pAnim[a] = kAnimSellB;
    pReady[a] = 0;
    pAnimTim[v] = 0;
    pReady[v] = 0;
    plat::playSound(sShuffle);
    DealBlow(kCountered, {.attacker = v, .victim = a});
    if (cPunch[v] != 0) pAnim[v] = kAnimPunch;
    if (cKick[v] != 0) pAnim[v] = kAnimKick;
    if (cBig[v] != 0) pAnim[v] = kAnimBigAttack;
}

// The one who holds v, while he does: the link is kept on both ends, and an end whose
// other end points elsewhere holds nobody. A man held by one who went down, stood up or
// was taken into somebody else's move by a way that let go of only his own end was held
// by nobody, in the lock-up or the held guard, until the freeze guard stood him up (or,
// breathing in the lock-up, for good).
bool heldHimself(int anim) {
    return anim == kAnimLockedUp || anim == kAnimHeldByHead || anim == kAnimHeldByLegs || anim == kAnimHeld;
}
int holderOf(int v) {
    const int g = pGrappler[v];
    if (g <= 0 || g >= kSlotEntries || pGrappling[g] != v) return 0;
    // Standing, walking, selling or lying he holds nobody, nor while somebody holds him.
    return pAnim[g] >= kAnimGrab && !heldHimself(pAnim[g]) ? g : 0;
}

// The man v held: the held guard and the lock-up keep him only while his holder does.
// README, Known limits: 'A man let go in mid-lift comes down on the move's line.' Let go
// in mid-lift (his holder fell under him), he comes down on the line the move drew him
// on, his layer, and stands there for the blocking too. Left at the height of the lift,
// he stood as far behind that line as he had been raised: in the ring at the back rope,
// on a side floor behind the railings.
void letGoOfNobody(int v) {
    pGrappler[v] = 0;
    pAnim[v] = kAnimStanding;
    pReady[v] = 1;
    const float line = static_cast<float>(pZ[v]);
    if (pY[v] < line) pY[v] = pOldY[v] = line;
}

bool drifted(int a, int v) {
    return pY[a] < pY[v] - kDriftY || pY[a] > pY[v] + kDriftY || wX[a] > wX[v] + kDriftX || wX[a] < wX[v] - kDriftX;
}

}  // namespace

bool DirectionHeld(int slot) { return cUp[slot] != 0 || cDown[slot] != 0 || cLeft[slot] != 0 || cRight[slot] != 0; }

void GripPose(int slot, bool stepping, const GripLoops& loops) {
    pose::StepLoop(stepping ? loops.stepping : loops.breathing, slot);
}

void DragThePair(int a, const DragSpeeds& speeds) {
    if (cLeft[a] != 0) wX[a] -= pDir[a] == 0 ? speeds.pull : speeds.push;
    if (cRight[a] != 0) wX[a] += pDir[a] == 1 ? speeds.pull : speeds.push;
    if (cUp[a] != 0) pY[a] -= speeds.depth;
    if (cDown[a] != 0) pY[a] += speeds.depth;
}

int CounterOdds(int a, int v) { return GripOdds(kCounterBase, a, v); }

int GripOdds(int base, int a, int v) {
    int n = base - kCounterSkill * attSkl[a];
    // The harder levels side with the computer: a human victim counters more often below
    // the hardest level, a computer victim more often at it.
    if (pControl[v] > 0 && optDifficulty < kHardest) n /= 2;
    if (pControl[v] == 0 && optDifficulty == kHardest) n /= 2;
    if (pSpecial[v] == 1) n = kCounterSpecial;
    return n;
}

void HeldGuard(int v) {
    pReady[v] = 0;
    if (holderOf(v) == 0) letGoOfNobody(v);
}

void GrabAttempt(int a) {
    // He reaches, shuffling in, grabs at whoever stands in reach and, missing, recovers.
    static constexpr pose::Row kGrab[] = {{0, {kOwnStandFrame}},
                                          {kShuffleFrom, {kReachFrame}},
                                          {kGrabTick, {kGrabFrame}, catchWhoHeReaches},
                                          {kMissFrom, {kGrabMissFrame}},
                                          {kRecoverFrom, {kOwnStandFrame}}};
    Drop(a);
    const int t = pAnimTim[a];
    if (t >= kShuffleFrom && t <= kShuffleTo && pGrappling[a] == 0) wX[a] += pDir[a] == 0 ? kShuffleStep : -kShuffleStep;
    pose::Step(kGrab, a);
    // Not a row's hand-over: a grab that has caught somebody is the lock-up's now, and one
    // still linked to somebody waits on the link, not on the tick.
    if (pAnim[a] == kAnimGrab && pGrappling[a] == 0) StandFreeFrom(a, kGrabGivesUpAt);
}

void LockUp(int a) {
    const int v = pGrappling[a];
    if (v == 0 || pGrappler[v] != a) {
        // The one he held was struck or fell, or is somebody else's now: he lets go at
        // once, of nobody.
        pGrappling[a] = 0;
        pAnimTim[a] = 0;
        pAnim[a] = kAnimBreakOff;
        return;
    }
    GripPose(a, DirectionHeld(a), kLockLoops);
    DragThePair(a, kLockDrag);
    counterRoll(a, v);
    if (drifted(a, v)) {
        pAnimTim[a] = 0;
        pAnim[a] = kAnimBreakOff;
        pReady[a] = 0;
        pAnim[v] = kAnimHeld;
        pReady[v] = 0;
    }
    if (pAnim[a] != kAnimLockUp || pAnimTim[a] <= kChoiceFrom) return;
    const int choice = pControl[a] > 0 ? HumanChoice(a, v) : ComputerChoice(a, v);
    // An empty move slot starts nothing; every move a slot can hold has its block.
    if (choice != kNoChoice) StartMove(a, choice);
}

void LockedUp(int v) {
    Drop(v);
    pReady[v] = 0;
    pTapping[v] = 0;
    // Only a holder still in the lock-up holds him in it: every way out of it takes the
    // holder's end along or moves the pair on together.
    int g = holderOf(v);
    if (g > 0 && pAnim[g] != kAnimLockUp) g = 0;
    if (g > 0) {
        pY[v] = pY[g];
        wX[v] = pDir[v] == 0 ? wX[g] - kHeldApart : wX[g] + kHeldApart;
    }
    GripPose(v, g > 0 && DirectionHeld(g), kHeldLoops);
    if (g == 0) letGoOfNobody(v);
}

void PartGrip(int a, int v, const Parting& p) {
    pFrame[a] = p.holderFrame;
    if (v > 0) pFrame[v] = p.victimFrame == kPartingSellFrame ? pSellFrameB[v] : p.victimFrame;
    if (pAnimTim[a] == p.soundTick) plat::playSound(sShuffle);
    if (pAnimTim[a] < p.ends) return;
    pAnim[a] = kAnimStanding;
    pReady[a] = 1;
    if (v > 0) {
        pAnim[v] = p.victimAnim;
        pReady[v] = p.victimReady;
        pGrappler[v] = 0;
    }
    pGrappling[a] = 0;
}

void BreakOff(int a) {
    constexpr Parting kBreak{.holderFrame = kBreakFrame,
                             .victimFrame = kPartingSellFrame,
                             .soundTick = kBreakOffSound,
                             .ends = kBreakOffEnds,
                             .victimAnim = kAnimStanding,
                             .victimReady = 1};
    PartGrip(a, pGrappling[a], kBreak);
}

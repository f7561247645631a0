#include "moves/ground_grapple.h"

#include <cmath>

#include "combat/blow.h"
#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "combat/harm.h"
#include "moves/grapple_states.h"
#include "moves/ground_holds.h"
#include "moves/move_start.h"
#include "moves/standing_moves.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/attack_viability.h"
#include "state/frame_numbers.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/stage_rows.h"
#include "stepping/pose_rows.h"

namespace {

// The reach down: the hand goes down at 11, the grab at 26, the miss shows from 41 and
// the wrestler is upright again at 56 and free at 65.
constexpr int kReachFrame = 401, kMissFrame = 20;
constexpr int kReachFrom = 11, kGrabTick = 26, kMissFrom = 41, kRecoverFrom = 56, kGiveUpAt = 65;
constexpr pose::Row kReach[] = {
    {0, kOwnStandFrame}, {kReachFrom, kReachFrame}, {kMissFrom, kMissFrame}, {kRecoverFrom, kOwnStandFrame}};
constexpr float kReachX = 50, kReachY = 10;
constexpr int kHeadDeadFrame = kLyingFaceDownFrame, kLegsDeadFrame = kLyingFaceUpFrame;

// Holding a downed man: the shuffle cycle while dragging, and the drag itself (backing
// away from him is twice as fast as pushing into him).
constexpr int kGripShuffleCycle = 48, kGripStep1 = 951, kGripStep2 = 952, kGripBreath = 953;
constexpr int kGripStepFrames[] = {kGripFrame, kGripStep1, kGripFrame, kGripStep2};
constexpr int kGripBreathFrames[] = {kGripFrame, kGripBreath};
constexpr GripLoops kGripLoops{{kGripShuffleCycle, kGripStepFrames}, {pose::kOwnBreathLength, kGripBreathFrames}};
// The man held down only breathes, his head or his legs in the holder's hands.
constexpr int kHeldHeadFrames[] = {kHeldHeadFrame, kHeldHeadFrame + 1};
constexpr int kHeldLegsFrames[] = {kHeldLegsFrame, kHeldLegsFrame + 1};
constexpr pose::Loop kHeldHeadBreath{pose::kOwnBreathLength, kHeldHeadFrames};
constexpr pose::Loop kHeldLegsBreath{pose::kOwnBreathLength, kHeldLegsFrames};
constexpr DragSpeeds kGroundDrag{.pull = 0.4f, .push = 0.2f, .depth = 0.2f};
constexpr float kDriftY = 5, kDriftX = 50;
constexpr int kChoiceAfter = 20;
// The computer's choice: one draw in cpuIntensity / 4 per tick, then 1..7: up to 5 lifts,
// 6 the Punch move, 7 the Kick move.
constexpr int kChoiceDivisor = 4, kChoiceFirst = 1, kChoiceEnd = 8, kLastLiftChoice = 5, kPunchChoice = 6;

// The escape: a kick or punch of the victim (a computer victim throws one half the time)
// sends the holder down.
constexpr int kEscapeStrikeOdds = 2;

constexpr int kLetGoSound = 2, kLetGoEnds = 20;

// The lift starts from the ground holds' base pose, the holder kneeling over him.
constexpr LiftStage kLift[] = {{0, kGroundHolderBaseFrame, kGroundVictimBaseFrame}, {21, 20, 360}, {36, 703, 20}};
constexpr int kLiftEnds = 45;
constexpr int kLiftedStun = 3;
// Lifted to his feet he has those stun points, whatever he lay with.
constexpr blow::Effect kLifted[] = {blow::SetStun(kLiftedStun)};

// The linked victim of holder a, or 0 when the link is gone or names no participant:
// nothing is ever written through a cleared link.
int linked(int a) {
    const int v = pGrappling[a];
    return v > 0 && v < kSlotEntries ? v : 0;
}


void letGo(int a) {
    pAnimTim[a] = 0;
    pAnim[a] = kAnimGroundBreakOff;
    pReady[a] = 0;
}

bool qualifies(int a, int v) {
    return std::fabs(wX[a] - wX[v]) < kReachX && std::fabs(pY[a] - pY[v]) < kReachY && v != a && pGrappling[a] == 0 &&
           pDown[v] == 1 && pGrappling[v] == 0 && pGrappler[v] == 0 &&
           Lookup(AttackViable, pAnim[v]) == kViableDowned;
}

// The grab: at the head when the holder is behind the way the downed man faces,
// otherwise (level with him included) at the legs.
void grabDowned(int a, int v) {
    pGrappling[a] = v;
    pGrappler[v] = a;
    pFoc[v] = a;
    plat::playSound(sShuffle);
    pAnimTim[a] = pReady[a] = 0;
    pAnimTim[v] = pReady[v] = 0;
    const bool head = pDir[v] == 0 ? wX[a] < wX[v] : wX[a] > wX[v];
    const float side = pDir[v] == 0 ? -1.0f : 1.0f;   // towards the head
    if (head) {
        pAnim[a] = kAnimHoldingHead;
        pAnim[v] = kAnimHeldByHead;
        pDir[a] = pDir[v];
        pDeadFrame[v] = kHeadDeadFrame;
        wX[a] = wX[v] + side * kHeadGripApart;
    } else {
        pAnim[a] = kAnimHoldingLegs;
        pAnim[v] = kAnimHeldByLegs;
        wX[a] = wX[v] - side * kLegsGripApart;
        pDir[a] = 1 - pDir[v];
        pDeadFrame[v] = kLegsDeadFrame;
    }
    pY[a] = pY[v];
}

struct Grip {
    int escapeAnim;   // where the victim goes when it gets out
    int* moves[3];    // the Punch, Kick and Pin moves of this end
};
const Grip kHead{kAnimRiseAfterHold, {subAHead, subBHead, subCHead}};
const Grip kLegs{kAnimGetUp, {subALegs, subBLegs, subCLegs}};

// The man on the mat strikes his way free: the holder falls, spent, and the escape is
// his man's move, cheered and worth a point of heat.
constexpr blow::Effect kEscape[] = {blow::Sound(blow::Noise::Fall), blow::StunOut(), blow::MoveCrowd(kCrowdLowest),
                                    blow::Heat(1, 0)};

void escapeRoll(const Grip& grip, int a, int v) {
    const int r = TruncRnd(0, static_cast<float>(GripOdds(kGroundEscapeBase, a, v)));
    if (r != 0 || pSpecial[a] != 0) return;
    if (pControl[v] == 0 && TruncRnd(0, kEscapeStrikeOdds) == 1) cPunch[v] = 1;
    if (cPunch[v] == 0 && cKick[v] == 0) return;
    pAnimTim[a] = 0;
    pAnim[a] = kAnimFall;
    pReady[a] = 0;
    pAnimTim[v] = 0;
    pAnim[v] = grip.escapeAnim;
    pReady[v] = 0;
    DealBlow(kEscape, {.attacker = v, .victim = a});
}

bool drifted(int a, int v) {
    return pY[a] < pY[v] - kDriftY || pY[a] > pY[v] + kDriftY || wX[a] > wX[v] + kDriftX || wX[a] < wX[v] - kDriftX;
}

int humanChoice(const Grip& grip, int a) {
    int m = 0;
    if (cGrab[a] != 0) m = DirectionHeld(a) ? kAnimGroundBreakOff : kAnimGroundLift;
    const int* buttons[3] = {cPunch, cKick, cPin};
    for (int b = 0; b < 3; ++b)
        if (buttons[b][a] != 0) m = grip.moves[b][a];
    return m;
}

int computerChoice(const Grip& grip, int a, int v) {
    int m = 0;
    if (TruncRnd(0, static_cast<float>(cpuIntensity / kChoiceDivisor)) == 0) {
        const int r = TruncRnd(kChoiceFirst, kChoiceEnd);
        m = r <= kLastLiftChoice ? kAnimGroundLift : grip.moves[r == kPunchChoice ? 0 : 1][a];
    }
    // A team-mate is helped up, never put in a hold.
    if (teams > 0 && pTeam[v] == pTeam[a]) m = kAnimGroundLift;
    return m;
}

void holding(const Grip& grip, int a) {
    const int holdingAnim = pAnim[a];
    const int v = linked(a);
    GripPose(a, DirectionHeld(a), kGripLoops);
    DragThePair(a, kGroundDrag);
    // Struck out of his hands: he lets go, with no roll and no choice on an empty place.
    if (v == 0) {
        letGo(a);
        return;
    }
    escapeRoll(grip, a, v);
    if (drifted(a, v)) {
        letGo(a);
        pAnim[v] = kAnimHeld;
        pReady[v] = 0;
    }
    if (pAnim[a] != holdingAnim || pAnimTim[a] <= kChoiceAfter) return;
    const int m = pControl[a] > 0 ? humanChoice(grip, a) : computerChoice(grip, a, v);
    // An empty move slot, or a number the game has no block for, starts nothing.
    if (m == 0 || !HasMoveBlock(m)) return;
    StartGroundMove(a, m);
}

// apart: where the held man lies from his holder when he faces +x.
void heldBy(int v, float apart, const pose::Loop& breath) {
    pTapping[v] = 0;
    const int a = pGrappler[v];
    if (a > 0 && a < kSlotEntries) {
        wX[v] = pDir[v] == 0 ? wX[a] + apart : wX[a] - apart;
        pY[v] = pY[a];
    }
    pose::StepLoop(breath, v);
    if (a == 0) {
        pAnim[v] = kAnimLying;
        pReady[v] = 0;
    }
}

}  // namespace

std::span<const LiftStage> LiftStages() { return kLift; }

void StartGroundMove(int a, int m) {
    const int v = linked(a);
    // At the head the holder faces as the victim does; at the legs it faces him, and the
    // move is drawn as the victim lies either way.
    const int startFacing = v > 0 && pAnim[a] == kAnimHoldingLegs ? pDir[v] : pDir[a];
    StartMove(a, m);
    pInitDir[a] = startFacing;
}

void ReachDown(int cyc) {
    Drop(cyc);
    const int t = pAnimTim[cyc];
    pose::Step(kReach, cyc);
    if (t == kGrabTick)
        for (int v = 1; v <= no_plays; ++v)
            if (qualifies(cyc, v)) grabDowned(cyc, v);
    if (t >= kGiveUpAt && pAnim[cyc] == kAnimReachDown) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
    }
}

void HoldingHead(int cyc) { holding(kHead, cyc); }
void HoldingLegs(int cyc) { holding(kLegs, cyc); }

void HeldByHead(int cyc) { heldBy(cyc, kHeadGripApart, kHeldHeadBreath); }
void HeldByLegs(int cyc) { heldBy(cyc, -kLegsGripApart, kHeldLegsBreath); }

void GroundLetGo(int cyc) {
    // He stays down for what was left of his down time when he was grabbed.
    constexpr Parting kLetGo{.holderFrame = kLetGoHolderFrame,
                             .victimFrame = kLetGoVictimFrame,
                             .soundTick = kLetGoSound,
                             .ends = kLetGoEnds,
                             .victimAnim = kAnimLying,
                             .victimReady = 0};
    PartGrip(cyc, linked(cyc), kLetGo);
}

void GroundLift(int cyc) {
    const int v = linked(cyc);
    // Nobody left to lift: he lets go of the empty place.
    if (v == 0) {
        letGo(cyc);
        return;
    }
    wX[v] = pDir[cyc] == 0 ? wX[cyc] + kLiftApart : wX[cyc] - kLiftApart;
    const LiftStage* s = RowAt(kLift, pAnimTim[cyc]);
    pFrame[cyc] = s->holderFrame;
    pFrame[v] = s->victimFrame;
    if (pAnimTim[cyc] < kLiftEnds) return;
    pGrappling[cyc] = v;
    pGrappler[v] = cyc;
    plat::playSound(sShuffle);
    pAnimTim[cyc] = 0;
    pAnim[cyc] = kAnimLockUp;
    pReady[cyc] = 0;
    pAnimTim[v] = 0;
    pAnim[v] = kAnimLockedUp;
    pReady[v] = 0;
    pDir[v] = 1 - pDir[cyc];
    pY[v] = pY[cyc];
    pDown[v] = 0;
    DealBlow(kLifted, {.attacker = cyc, .victim = v});
    // Up on his feet, the rest of his down time is spent dazed.
    pDazed[v] = 1;
    pDazeTim[v] = pDT[v];
}

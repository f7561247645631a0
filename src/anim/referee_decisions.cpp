#include "anim/referee_decisions.h"

#include "anim/pins.h"
#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "platform/audio.h"
#include "state/frame_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"
#include "state/weapons.h"
#include "stepping/pose_rows.h"

namespace {

// A referee's frames: going down, kneeling, slapping the mat, checking, calling it.
constexpr int kFrameGoingDown = 490;
constexpr int kFrameKneel = 491, kFrameCountSlap = 492;
constexpr int kFrameCheckA = 493, kFrameCheckB = 498;
constexpr int kFrameCallA = 495, kFrameCallB = 496;

constexpr pose::Row kKneel[] = {{0, kOwnStandFrame}, {7, kFrameGoingDown}, {26, kFrameKneel}};
constexpr pose::Row kCount[] = {{0, kFrameKneel}, {7, kFrameCountSlap}};
constexpr pose::Row kStop[] = {{0, kFrameGoingDown}, {16, kOwnCrouchFrame}, {36, kOwnStandFrame}};
constexpr pose::Row kDecide[] = {{0, kFrameGoingDown}, {11, kFrameCallA}, {26, kFrameCallB}, {61, kOwnStandFrame}};
constexpr pose::Row kCheck[] = {{0, kOwnStandFrame}, {7, kFrameGoingDown}, {26, kFrameCheckA}, {61, kFrameCheckB}};

constexpr int kDown = 26;              // kneeling from this tick on: counts and stops may come
constexpr int kCountSlapTick = 7;      // the hand hits the mat
constexpr int kBackToKneel = 26;       // after a count the kneel resumes at this tick
constexpr int kThirdCountDownTime = 30;
constexpr int kStopEnds = 45;
constexpr int kFallDownTime = 100;     // a pin counted to three leaves the pinned one down longer
constexpr int kDecisionEnds = 70;
constexpr int kCheckLoopEnd = 95;      // the check's two poses loop back to kDown
constexpr int kCheckSees = 41;         // a tap-out or a downed state counts from this tick on
constexpr int kDownForKnockOut = 200;
constexpr int kKnockedOut = 10000;     // down and dazed for the rest of the match
constexpr float kFullCheer = 1.0f;

void startAnim(int r, int anim, int tim = 0) {
    pAnimTim[r] = tim;
    pAnim[r] = anim;
    pReady[r] = 0;
}

// The pin the referee counts still stands: the pinner pins somebody and lies across him.
bool pinStands(int p) { return p > 0 && pPinning[p] > 0 && pAnim[p] == kAnimPinning; }

void decide(int r, int credited, int charged) {
    startAnim(r, kAnimRefDecision);
    pRefsMan[r] = credited;
    pRefsV[r] = charged;
}

// The check's two poses alternate for as long as it lasts.
void checkPose(int r) {
    if (pAnimTim[r] > kCheckLoopEnd) pAnimTim[r] = kDown;
    pose::Step(kCheck, r);
}

bool humanCallsItOff(int r) { return pControl[r] > 0 && cGrab[r] == 1; }

// The count or check is over: the referee lets go of the slot he counted, and that slot
// of him unless it is kept.
void endCount(int r, bool keepCounted) {
    const int c = pCounting[r];
    if (!keepCounted && c > 0 && pCounter[c] == r) pCounter[c] = 0;
    pCounting[r] = 0;
    pCount[r] = 0;
}

}  // namespace

void UpdateCountSpeed(int r, int p, int v) {
    auto is = [](int who, int character) { return who != 0 && who == character; };
    pCountSpeed[r] = kCountSpeedPlain;
    if (is(pFriend[r], pChar[p]) || is(pEnemy[r], pChar[v])) pCountSpeed[r] = kCountSpeedFast;
    if (is(pEnemy[r], pChar[p]) || is(pFriend[r], pChar[v])) pCountSpeed[r] = kCountSpeedSlow;
}

void RefereeKneels(int r) {
    const int p = pCounting[r];
    Drop(r);
    pose::Step(kKneel, r);
    if (pAnimTim[r] >= kDown) {
        if (pControl[r] == 0 && pAnimTim[r] == pCountSpeed[r]) cPin[r] = 1;
        if (cPin[r] == 1) startAnim(r, kAnimRefCount);
        if (cGrab[r] == 1 || !pinStands(p)) startAnim(r, kAnimRefStopCount);
    }
    UpdateCountSpeed(r, p, pPinning[p]);
}

void RefereeCounts(int r) {
    const int p = pCounting[r];
    const int v = pPinning[p];
    pose::Step(kCount, r);
    if (pAnimTim[r] == kCountSlapTick) {
        pCount[r] += 1;
        if (pCount[r] >= 1 && pCount[r] <= kCountsForFall) plat::playSound(sCount[pCount[r]]);
        Pop(p, kCrowdGasp, Popularity(p));
        pRefsMan[r] = p;
        pRefsV[r] = v;
        if (pCount[r] == kCountsForFall && v > 0) pDT[v] += kThirdCountDownTime;
    }
    if (pAnimTim[r] >= kBackToKneel) {
        if (pCount[r] >= kCountsForFall) startAnim(r, kAnimRefDecision);
        else startAnim(r, kAnimRefKneel, kBackToKneel);
    }
    // Once the third count is in, a broken pin no longer saves anybody.
    if (pCount[r] < kCountsForFall && !pinStands(p)) startAnim(r, kAnimRefStopCount);
}

void RefereeStops(int r) {
    pose::Step(kStop, r);
    if (pAnimTim[r] != kStopEnds) return;
    pAnim[r] = kAnimStanding;
    pReady[r] = 1;
    endCount(r, false);
}

void RefereeDecides(int r) {
    pose::Step(kDecide, r);
    if (pAnimTim[r] == kDecisionScores) {
        const int credited = pRefsMan[r], charged = pRefsV[r];
        plat::playSound(sBell);
        Pop(credited, kCrowdCheer, kFullCheer);
        pFallsFor[credited] += 1;
        pFallsAgainst[charged] += 1;
        tmFallsFor[pTeam[credited]] += 1;
        tmFallsAgainst[pTeam[charged]] += 1;
        if (matchtype == kTypeLastFall) leader = credited;
        const int c = pCounting[r];
        if (pinStands(c)) {
            const int v = pPinning[c];
            startAnim(c, kAnimPinRise);
            // Only a wrestler still lying in the pin is ours to send on: one taken into
            // somebody else's move stays where that move has him.
            if (pAnim[v] == kAnimPinned) {
                pKickoutFrame[v] = kLyingFaceUpFrame;
                pDT[v] += kFallDownTime;
                startAnim(v, kAnimKickOut);
            }
        }
        // The pinner is free of this referee at once. Left linked until he stood still
        // for a tick, a pinner who went from his rise straight into the next pin could
        // never be counted again: no referee counts a slot that has one. A stopped
        // wrestler, the one charged with the fall he lies in, keeps his referee while he
        // is down, so that nobody stops him a second time for the same knock-out. A
        // holder keeps his while the hold still holds the man who gave up: the tap-out
        // does not end the hold, and a referee free to look at it again would see the
        // same tap and give the same hold a fall every few seconds for as long as it
        // lasted. Count links (below) lets go of him once he starts another pin or hold.
        const bool holdGoesOn = c > 0 && charged > 0 && pSubmitting[c] == charged;
        endCount(r, c == charged || holdGoesOn);
    }
    if (pAnimTim[r] == kDecisionEnds) {
        pAnim[r] = kAnimStanding;
        pReady[r] = 1;
    }
}

void RefereeWatchesHold(int r) {
    const int h = pCounting[r];
    const int held = pSubmitting[h];
    Drop(r);
    checkPose(r);
    if (pAnimTim[r] >= kDown && (humanCallsItOff(r) || held == 0)) startAnim(r, kAnimRefStopCount);
    if (pAnimTim[r] >= kCheckSees && held > 0 && pTapping[held] == 1) decide(r, h, held);
}

void RefereeChecksDown(int r) {
    const int d = pCounting[r];
    Drop(r);
    pDir[r] = wX[r] < wX[d] ? 0 : 1;
    checkPose(r);
    if (pAnimTim[r] >= kDown && (humanCallsItOff(r) || pAnim[d] != kAnimLying)) startAnim(r, kAnimRefStopCount);
    if (pAnimTim[r] < kCheckSees) return;
    if (pHealth[d] <= 0 && pDT[d] >= kDownForKnockOut && kos == 1) {
        decide(r, 0, d);
        pDT[d] = kKnockedOut;
        pDazed[d] = 1;
        pDazeTim[d] = kKnockedOut;
    }
    if (pInjured[d] > 0 && injs == 1) decide(r, 0, d);
    if (pBloody[d] == 1 && bleeds == 1) decide(r, 0, d);
}

namespace {

bool atWork(int r) { return pAnim[r] >= kAnimRefKneel && pAnim[r] <= kAnimRefDownCheck; }

bool inAHold(int c) {
    const int a = pAnim[c];
    return (a >= kFirstAnimStandingHold && a <= kLastAnimStandingHold) ||
           (a >= kFirstAnimGroundHold && a <= kLastAnimGroundHold);
}

// A new pin, or a hold that has not yet got its man (the hold's own link comes once it
// has settled, and every hold starts without it).
bool freshFall(int c) { return pAnim[c] == kAnimPinning || (inAHold(c) && pSubmitting[c] == 0); }

}  // namespace

void CountLinks(int cyc) {
    // A referee taken out of his count or check by anything but its stop or its decision
    // (a taunt begun in the tick he linked, a grab, a move, the freeze guard) never
    // passes the states that let go; left as it was, the slot he counted kept a referee
    // who was not counting him, and no other would count him until he stood still. This
    // runs first in the step, before a referee's own standing clears his side alone.
    if (const int c = pCounting[cyc]; c > 0 && !atWork(cyc)) {
        if (pCounter[c] == cyc) pCounter[c] = 0;
        pCounting[cyc] = 0;
        pCount[cyc] = 0;
    }
    // A slot keeps the referee who gave the fall he lies in, or the fall for the hold he
    // still has on, until he stands; but a new pin or hold of his is counted afresh, even
    // by a man who went into it without standing still for a tick.
    const int r = pCounter[cyc];
    if (r > 0 && pCounting[r] != cyc && freshFall(cyc)) pCounter[cyc] = 0;
}

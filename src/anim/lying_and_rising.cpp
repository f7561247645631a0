// Lying on the mat while the down time runs out, and the two ways back up.
#include "anim/selling.h"
#include "combat/drop.h"
#include "combat/harm.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/slots.h"
#include "stepping/pose_rows.h"

namespace {

constexpr int kCrawlCycleLast = 60, kBreathCycleLast = 80;
constexpr float kCrawlAway = 0.4f, kCrawlTowards = 0.2f, kCrawlDepth = 0.2f;
constexpr int kSpecialDownTimeStep = 50;
constexpr int kEarlyRiseGain = 300;
constexpr int kGetUpRising = 10;

bool directionHeld(int cyc) { return cLeft[cyc] == 1 || cRight[cyc] == 1 || cUp[cyc] == 1 || cDown[cyc] == 1; }

// On the mat he crawls (the frame he lies on, a reach, the frame again, the other reach)
// or breathes, slower than standing and the same for every man.
constexpr int kCrawlFrames[] = {OwnLyingFrame(0), OwnLyingFrame(1), OwnLyingFrame(0), OwnLyingFrame(2)};
constexpr pose::Loop kCrawl{kCrawlCycleLast, kCrawlFrames};
constexpr int kLyingBreathFrames[] = {OwnLyingFrame(0), OwnLyingFrame(3)};
constexpr pose::Loop kLyingBreath{kBreathCycleLast, kLyingBreathFrames};

// Crawling away from where he faces is twice as quick as crawling towards it.
void crawl(int cyc) {
    if (pDT[cyc] >= kTooHurtToCrawl || TruncRnd(0.0f, 2.0f) != 0) return;
    if (cLeft[cyc] == 1) wX[cyc] -= pDir[cyc] == 0 ? kCrawlAway : kCrawlTowards;
    if (cRight[cyc] == 1) wX[cyc] += pDir[cyc] == 1 ? kCrawlAway : kCrawlTowards;
    if (cUp[cyc] == 1) pY[cyc] -= kCrawlDepth;
    if (cDown[cyc] == 1) pY[cyc] += kCrawlDepth;
}

// README, Known limits: 'A blow on a man whom a move holds on the mat lets him go, whatever
// the order of the men's turns.' The move keeps him down until it hands him over: once
// his down time ran out he rose at each of his turns and his holder laid him down again
// at his, so at the turns between the two he was in no lying state, and a third man's
// stomp or crush met nobody.
bool heldOnTheMat(int cyc) { return pGrappler[cyc] != 0; }

// Back on his feet with his stun points refilled when none were left.
void standUp(int cyc) {
    pDown[cyc] = 0;
    if (pHP[cyc] <= 0) SetStun(cyc, StunCap(cyc));
    pAnim[cyc] = kAnimStanding;
    pReady[cyc] = 1;
}

}  // namespace

void Lying(int cyc) {
    Drop(cyc);
    pDown[cyc] = 1;
    pose::StepLoop(pDT[cyc] < kTooHurtToCrawl && directionHeld(cyc) ? kCrawl : kLyingBreath, cyc);
    crawl(cyc);
    pDT[cyc] -= pSpecial[cyc] == 1 ? kSpecialDownTimeStep : 1;
    if (OneIn(600 - 3 * RollAttribute(attEnd[cyc]))) pDT[cyc] -= kEarlyRiseGain;
    if (pDT[cyc] <= 0 && !heldOnTheMat(cyc)) {
        pAnimTim[cyc] = 0;
        pAnim[cyc] = kAnimGetUp;
        pCrouchFrame[cyc] = TruncRnd(static_cast<float>(kFirstCrouchFrame), static_cast<float>(kLastCrouchFrame + 1));
    }
}

void GetUp(int cyc) {
    static constexpr pose::Row kGetUp[] = {{0, kLyingFaceUpFrame}, {11, kOwnCrouchFrame}, {41, kGetUpRising}};
    const int t = pAnimTim[cyc];
    pose::Step(kGetUp, cyc);
    if (t < kGetUpEnds) return;
    standUp(cyc);
    if (TruncRnd(0.0f, 5.0f) == 0) {
        pDazed[cyc] = 1;
        pDazeTim[cyc] = TruncRnd(100.0f, 400.0f);
    }
}

void RiseAfterHold(int cyc) {
    static constexpr pose::Row kRise[] = {{0, kOwnCrouchFrame}, {26, kOwnStandFrame}};
    pose::Step(kRise, cyc);
    if (pAnimTim[cyc] >= kRiseAfterHoldEnds) standUp(cyc);
}

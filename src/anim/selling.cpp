#include "anim/selling.h"

#include "anim/pins.h"
#include "combat/drop.h"
#include "combat/landing_impacts.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"
#include "stepping/pose_rows.h"

namespace {

constexpr int kSellFlinch = 349;
constexpr pose::Row kFall[] = {{0, 350}, {11, 360}, {21, kLyingFaceUpFrame}};
constexpr int kHurtDownFlinch = 463;

void sell(int cyc, int sellFrame) {
    Drop(cyc);
    const int t = pAnimTim[cyc];
    const pose::Row stages[] = {{0, kSellFlinch}, {7, sellFrame}, {26, kOwnStandFrame}};
    pose::Step(stages, cyc);
    // Each tick from 10 on may be the one he shakes it off; the special state always is.
    const bool recovers = t >= kSellRecoversFrom && (TruncRnd(0.0f, 50.0f) == 0 || pSpecial[cyc] == 1);
    if (recovers || t >= kSellEnds) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
    }
}

void breakPin(int cyc) {
    const int p = pPinning[cyc];
    if (p <= 0) return;
    if (pAnimTim[cyc] == 1) NearFallPop(p, pCounter[cyc]);
    StartKickOut(p);
    pPinner[p] = 0;
    pPinning[cyc] = 0;
}

void breakSubmission(int cyc) {
    const int s = pSubmitting[cyc];
    if (s <= 0) return;
    // Both go back to the line the hold started on.
    pAnimTim[cyc] = 0;
    pAnim[cyc] = kAnimRiseAfterHold;
    pReady[cyc] = 0;
    pY[cyc] = pInitY[cyc];
    pAnim[s] = kAnimLying;
    pReady[s] = 0;
    pY[s] = pInitY[cyc];
    pSubmitting[cyc] = 0;
    pWrenchTim[cyc] = 0;
}

}  // namespace

void SellA(int cyc) { sell(cyc, pSellFrameA[cyc]); }
void SellB(int cyc) { sell(cyc, pSellFrameB[cyc]); }

void HurtOnGround(int cyc) {
    const int t = pAnimTim[cyc];
    static constexpr pose::Row kHurt[] = {{0, kLyingFaceUpFrame}, {7, kHurtDownFlinch}, {26, kLyingFaceUpFrame}};
    pose::Step(kHurt, cyc);
    if (t >= kHurtOnGroundEnds) pAnim[cyc] = kAnimLying;
}

void Fall(int cyc) {
    Drop(cyc);
    wX[cyc] += pFallDir[cyc] == 0 ? 1.0f : -1.0f;
    const int t = pAnimTim[cyc];
    pose::Step(kFall, cyc);
    if (t == kFallLands) Land(cyc);
    if (t >= kFallEnds) {
        pAnim[cyc] = kAnimLying;
        pReady[cyc] = 0;
    }
}

void HurtBreakUp(int cyc) {
    if (!SellingOrFalling(pAnim[cyc])) return;
    if (pJob[cyc] == kJobReferee) pWalkAtt[cyc] = kWalkRoam;
    breakPin(cyc);
    if (const int c = pCounting[cyc]; c > 0) {
        pCounter[c] = 0;
        pCounting[cyc] = 0;
    }
    // The other end is let go only where it still points back: the man he held may be
    // somebody else's by now, and his holder may hold somebody else.
    if (const int g = pGrappling[cyc]; g > 0) {
        if (pGrappler[g] == cyc) pGrappler[g] = 0;
        pGrappling[cyc] = 0;
    }
    if (const int h = pGrappler[cyc]; h > 0) {
        if (pGrappling[h] == cyc) pGrappling[h] = 0;
        pGrappler[cyc] = 0;
    }
    breakSubmission(cyc);
}

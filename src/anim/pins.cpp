#include "anim/pins.h"

#include "anim/referee_decisions.h"
#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "combat/harm.h"
#include "combat/referee_calls.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"
#include "stepping/pose_rows.h"

namespace {

// The pinner needs these ticks to settle across the opponent before the pin can end.
constexpr int kPinSettled = 11;
constexpr float kPinnerDepthOffset = 2;   // lying across: just in front of the pinned one
constexpr int kBreakUpChaosTicks = 200;   // partners may come in while the legal men pin
// A healthy pinned wrestler works off 2 or 3 ticks of down time per tick, a spent or
// injured one 2; the special state adds a great deal.
constexpr float kHealthyStruggle = 3, kSpentStruggle = 2;
constexpr int kSpecialStruggle = 50;
// Once in a thousand ticks each: a sudden surge or collapse of the pinned one's strength.
constexpr int kSurgeRoll = 1000, kSurge = 500;
constexpr int kPinnedFrameRoll = 30;      // how often the pinned one shifts between the two poses

constexpr int kRiseShowsStand = 36, kRiseEnds = 45;
constexpr int kRiseHeatCost = 3, kRiseStunCost = 1;
constexpr int kKickOutShowsKick = 6, kKickOutEnds = 25, kKickOutHeat = 5;
constexpr int kNearFallCount = 2;         // a kick-out at two brings the crowd up

// A pinned wrestler fights the count only as hard as his health lets him: in a tick he
// struggles with the chance of his share of full health. At full health that is every
// tick, as fast as ever; a spent wrestler barely works off his down time at all, so the
// count of three comes once he has been worn down and not before. Without it the down
// time a blow leaves (at most a few hundred ticks) was gone long before a referee who
// counts every 80 ticks reached three, and no pin ever won a match.
bool struggles(int v) {
    return maxHealth <= 0 || Rnd(0.0f, static_cast<float>(maxHealth)) < static_cast<float>(pHealth[v]);
}

// The referee's hand has come down for the third time on this pin. The fall is his to
// call then, and the pinned man no longer kicks out of it: the three gives him only 30
// ticks of down time more, which he works off in 10 to 15, while the bell comes 46 ticks
// after the three, so a worn-down man was seen kicking out and then lost the fall all the
// same.
bool countedToThree(int p) {
    const int r = pCounter[p];
    return r > 0 && r < kSlotEntries && pCounting[r] == p &&
           (pCount[r] >= kCountsForFall || pAnim[r] == kAnimRefDecision);
}

int pinnedPose() { return TruncRnd(kFramePinnedDown, kFramePinnedStrain + 1); }

void startAnim(int s, int anim) {
    pAnimTim[s] = 0;
    pAnim[s] = anim;
    pReady[s] = 0;
}



}  // namespace

void Pinning(int p) {
    const int v = pPinning[p];
    Drop(p);
    if (pins == 1 && v > 0 && IsLegalMan(p) && IsLegalMan(v)) ComeIn(kBreakUpChaosTicks);
    pFrame[p] = pCrouchFrame[p];
    if (pAnimTim[p] < kPinSettled) return;
    // A pin whose other end is gone (broken apart elsewhere) just lets the pinner up.
    if (v <= 0) {
        startAnim(p, kAnimPinRise);
        return;
    }
    pY[p] = pY[v] + kPinnerDepthOffset;
    pFrame[p] = pPinFrame[p];
    const bool stillPinned = pAnim[v] == kAnimPinned;
    if ((pDT[v] > 0 || countedToThree(p)) && cGrab[p] != 1 && stillPinned) return;
    startAnim(p, kAnimPinRise);
    pY[p] = pY[v] - kPinnerDepthOffset;
    // Someone else may have taken the pinned one into a move of his own: he is not ours
    // to send anywhere, only the link is let go.
    if (!stillPinned) {
        if (pPinner[v] == p) pPinner[v] = 0;
        pPinning[p] = 0;
        return;
    }
    StartKickOut(v);
}

void StartKickOut(int v) {
    startAnim(v, kAnimKickOut);
    pKickoutFrame[v] = TruncRnd(kFirstFrameKickOut, kLastFrameKickOut + 1);
}

void NearFallPop(int v, int ref) {
    if (v > 0 && ref > 0 && pCount[ref] == kNearFallCount)
        Pop(v, TruncRnd(2.0f, 5.0f), static_cast<float>(attPop[v]) / 100.0f);
}

void Pinned(int v) {
    if (pSpecial[v] == 1) pDT[v] -= kSpecialStruggle;
    const float struggle = pHealth[v] > 0 && pInjured[v] == 0 ? kHealthyStruggle : kSpentStruggle;
    if (struggles(v)) pDT[v] = static_cast<int>(static_cast<float>(pDT[v]) - Rnd(1.0f, struggle));
    const int surge = TruncRnd(0.0f, kSurgeRoll);
    if (surge == 0) pDT[v] -= kSurge;
    if (surge == 1) pDT[v] += kSurge;
    pFrame[v] = kLyingFaceUpFrame;
    if (pAnimTim[v] < kPinSettled) return;
    if (OneIn(kPinnedFrameRoll)) pPinnedFrame[v] = pinnedPose();
    if (pHealth[v] == 0) pPinnedFrame[v] = kFramePinnedDown;
    pFrame[v] = pPinnedFrame[v];
    const int p = pPinner[v];
    if (p == 0 || pAnim[p] != kAnimPinning || pPinning[p] != v) startAnim(v, kAnimPinRise);
}

void PinRise(int cyc) {
    const int v = pPinning[cyc];
    const int ref = pCounter[cyc];
    if (pAnimTim[cyc] == 1) NearFallPop(v, ref);
    if (pAnimTim[cyc] >= 2) {
        if (v > 0 && pPinner[v] == cyc) pPinner[v] = 0;
        pPinning[cyc] = 0;
        // A pinned wrestler left behind rises this way too: his own end of the link goes.
        const int p = pPinner[cyc];
        if (p > 0 && pPinning[p] != cyc) pPinner[cyc] = 0;
    }
    static constexpr pose::Row kRise[] = {{0, kOwnCrouchFrame}, {kRiseShowsStand, kOwnStandFrame}};
    pose::Step(kRise, cyc);
    if (pAnimTim[cyc] == kRiseEnds) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
        pHeat[cyc] -= kRiseHeatCost;
        Stun(cyc, kRiseStunCost);
    }
}

void KickOut(int v) {
    pFrame[v] = pAnimTim[v] < kKickOutShowsKick ? pPinnedFrame[v] : pKickoutFrame[v];
    if (pAnimTim[v] == kKickOutEnds) {
        pAnim[v] = kAnimLying;
        pReady[v] = 0;
        pHeat[v] += kKickOutHeat;
        // A counted fall in a match that goes on: the loser gets up at once rather than
        // lying on. The fall leaves him 130 ticks of down time on top of what the pin left,
        // while the winner is up 45 ticks after the bell, so he always found the loser
        // still down and pinned him again; a worn-down man cannot work off his down time
        // under a pin, so an Iron Man became one fall every 338 ticks on a man who never
        // stood up again. Once the match is over he lies on as the fall left him.
        if (pKickoutFrame[v] == kLyingFaceUpFrame && matchstate == 1) pDT[v] = 0;
    }
}

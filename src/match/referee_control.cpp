// Until the computer control's goals and steering come, the referee walks on a small
// steering of its own: into a box at the slot it is asked to count, and otherwise
// loosely after the wrestler it watches, inside the ring.
#include "match/referee_control.h"

#include <algorithm>
#include <cmath>

#include "match/match_settings.h"
#include "match/match_state.h"
#include "match/referee_counts.h"
#include "platform/random.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"
#include "anim/anim_numbers.h"

namespace {

constexpr int kTagTeams = 2;
constexpr int kRefocusRoll = 150;
constexpr int kAttitudeStrikingRange = 3;
constexpr float kCountBoxX = 30, kCountBoxY = 5;    // attitude 3: close enough to count
constexpr int kKnockOutDownTime = 200, kKnockOutHealth = 20;
// Props go to the front floor (behind the cage wall when the cage is up).
constexpr float kPropBoxX1 = -300, kPropBoxX2 = 300;
constexpr float kPropBoxY1 = 410, kPropBoxY2 = 450, kCagePropBoxY1 = 290, kCagePropBoxY2 = 350;
// Watching from a few paces off, never past the ropes.
constexpr float kWatchNear = 60, kWatchFar = 140, kWatchRoom = 20, kWatchDepth = 40;
constexpr float kRingLeft = -180, kRingRight = 180, kRingBack = 180, kRingFront = 300;

bool oneIn(float n) { return static_cast<int>(Rnd(0.0f, n)) == 0; }

// The draw never reaches no_plays itself (a truncated real below it).
bool hasAnotherWrestler(int i) {
    for (int v = 1; v < no_plays; ++v)
        if (v != i && pJob[v] == kJobWrestler) return true;
    return false;
}

void refocus(int i) {
    if (!hasAnotherWrestler(i)) return;
    do {
        pFoc[i] = static_cast<int>(Rnd(1.0f, static_cast<float>(no_plays)));
    } while (pFoc[i] == i || pJob[pFoc[i]] != kJobWrestler);
    if (teams == kTagTeams && pChaosTim[i] == 0) pFoc[i] = tmLegal[pTeam[pFoc[i]]];
}

void box(int i, float x1, float x2, float y1, float y2) {
    wTX1[i] = x1;
    wTX2[i] = x2;
    pTY1[i] = y1;
    pTY2[i] = y2;
}

bool inBox(int i) { return wX[i] >= wTX1[i] && wX[i] <= wTX2[i] && pY[i] >= pTY1[i] && pY[i] <= pTY2[i]; }

void steer(int i) {
    if (wX[i] < wTX1[i]) cRight[i] = 1;
    if (wX[i] > wTX2[i]) cLeft[i] = 1;
    if (pY[i] < pTY1[i]) cDown[i] = 1;
    if (pY[i] > pTY2[i]) cUp[i] = 1;
}

// Carrying or holding something: take it to the floor and put it down there.
bool clearProps(int i) {
    if (pCarrying[i] <= 0 && pHolding[i] <= 0) return false;
    if (optCage == 1) box(i, kPropBoxX1, kPropBoxX2, kCagePropBoxY1, kCagePropBoxY2);
    else box(i, kPropBoxX1, kPropBoxX2, kPropBoxY1, kPropBoxY2);
    if (inBox(i)) {
        cPick[i] = 1;
        if (pHolding[i] > 0) {
            cTaunt[i] = 0;
            pTauntAtt[i] = 0;
            pTaunter[i] = 0;
        }
        pWalkAtt[i] = static_cast<int>(Rnd(0.0f, static_cast<float>(no_atts)));
    }
    return true;
}

// A few paces to one side of the wrestler watched, on the side the referee is on unless
// the ropes leave no room there.
void watch(int i) {
    const int f = pFoc[i];
    if (f <= 0 || pInside[i] != 1) return;
    auto side = [f](float sign, float& x1, float& x2) {
        const float a = std::clamp(wX[f] + sign * kWatchNear, kRingLeft, kRingRight);
        const float b = std::clamp(wX[f] + sign * kWatchFar, kRingLeft, kRingRight);
        x1 = std::min(a, b);
        x2 = std::max(a, b);
        return x2 - x1 >= kWatchRoom;
    };
    float x1 = 0, x2 = 0;
    const float sign = wX[i] <= wX[f] ? -1.0f : 1.0f;
    if (!side(sign, x1, x2)) side(-sign, x1, x2);
    const float y1 = std::clamp(pY[f] - kWatchDepth, kRingBack, kRingFront);
    const float y2 = std::clamp(pY[f] + kWatchDepth, kRingBack, kRingFront);
    box(i, x1, x2, y1, y2);
}

void request(int i, int focus) {
    pFoc[i] = focus;
    pWalkAtt[i] = kAttitudeStrikingRange;
    cPin[i] = 1;
}

}  // namespace

bool RefereeCountRequests(int i) {
    bool asked = false;
    const int plays = no_plays;
    for (int v = 1; v <= plays; ++v) {
        if (v == i || pCounting[i] != 0 || matchstate != 1 || pMatchState[v] != 1 || pJob[v] != kJobWrestler ||
            pCounter[v] != 0 || !FallCountsAt(v))
            continue;
        const int p = pPinning[v];
        if (p > 0 && pins == 1 && pMatchState[p] == 1 && !SameSide(v, p) &&
            (teams != kTagTeams || (IsLegalMan(v) && IsLegalMan(p)))) {
            request(i, v);
            asked = true;
        }
        const int h = pSubmitting[v];
        if (h > 0 && subs == 1 && pMatchState[h] == 1 && !SameSide(v, h) && (teams != kTagTeams || IsLegalMan(v))) {
            request(i, h);
            asked = true;
        }
        const bool lying = pAnim[v] == kAnimLying;
        const bool knockedOut = kos == 1 && pDT[v] > kKnockOutDownTime && pHealth[v] < kKnockOutHealth;
        const bool injured = injs == 1 && pInjured[v] > 0;
        const bool bleeding = bleeds == 1 && pBloody[v] == 1;
        if (lying && (knockedOut || injured || bleeding)) {
            request(i, v);
            asked = true;
        }
    }
    return asked;
}

void RefereeControl(int i) {
    if (oneIn(kRefocusRoll)) refocus(i);
    if (clearProps(i)) {
        steer(i);
        return;
    }
    if (RefereeCountRequests(i)) {
        const int f = pFoc[i];
        box(i, wX[f] - kCountBoxX, wX[f] + kCountBoxX, static_cast<float>(pZ[f]) - kCountBoxY,
            static_cast<float>(pZ[f]) + kCountBoxY);
    } else {
        watch(i);
    }
    if (pReady[i] == 1 && !inBox(i)) steer(i);
}

#include "match/keyboard_player.h"

#include <algorithm>
#include <cmath>

#include "platform/headless.h"
#include "shell/keys.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/key_codes.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kChoiceTicks = 10;        // the lock-up takes a move key from its 11th tick
constexpr float kGrabApart = 32;        // beside a standing man, inside the grab's reach of 50
constexpr float kGrabReach = 46, kDepthReach = 8;
constexpr float kDownedApart = 20;      // beside a lying man, inside the pin's reach of 30
constexpr float kDownedReach = 28;
constexpr float kLowHealthShare = 0.3f; // pinned below this share of full health
constexpr float kNear = 3;              // close enough to a spot on the way
// Where he waits for a man outside the ring, and where he climbs back in from.
constexpr float kWaitLeft = kRingLeft + 30, kWaitRight = kRingRight - 30;
constexpr float kWaitBack = kRingBack + 10, kWaitFront = kRingFront - 10;
constexpr float kSideFloorCrossing = 300, kSideDepthLow = 220, kSideDepthHigh = 330;
constexpr float kFrontCrossingHalf = 150, kInsideTheFrontRope = 380;

bool faces(int a, int b) { return pDir[a] == 0 ? wX[a] <= wX[b] : wX[a] >= wX[b]; }

}  // namespace

void KeyboardPlayer::want(int scanCode) { wanted_.insert(scanCode); }

void KeyboardPlayer::walkTo(float x, float depth) {
    if (x > wX[me_] + kNear) want(scan::Right);
    if (x < wX[me_] - kNear) want(scan::Left);
    if (depth > pY[me_] + kNear) want(scan::Down);
    if (depth < pY[me_] - kNear) want(scan::Up);
}

// Where falls count only in the ring, a man outside it is waited for at the ropes: true
// while that is what he does.
bool KeyboardPlayer::waitingForHim() {
    if (rules == 0 || pInside[him_] == 1) return false;
    walkTo(std::clamp(wX[him_], kWaitLeft, kWaitRight), std::clamp(pY[him_], kWaitBack, kWaitFront));
    return true;
}

// Walks up beside him, apart in x on the side he comes from: true once within reach.
bool KeyboardPlayer::beside(float apart, float reach) {
    if (std::fabs(wX[him_] - wX[me_]) < reach && std::fabs(pY[him_] - pY[me_]) < kDepthReach) return true;
    const float side = wX[me_] <= wX[him_] ? -1.0f : 1.0f;
    walkTo(wX[him_] + side * apart, pY[him_]);
    return false;
}

void KeyboardPlayer::goForStanding() {
    if (waitingForHim() || !beside(kGrabApart, kGrabReach)) return;
    // A step towards him turns him round; facing him, he grabs.
    if (faces(me_, him_)) want(keyGrab);
    else want(wX[him_] > wX[me_] ? scan::Right : scan::Left);
}

void KeyboardPlayer::goForDowned() {
    if (waitingForHim() || !beside(kDownedApart, kDownedReach)) return;
    if (static_cast<float>(pHealth[him_]) <= kLowHealthShare * static_cast<float>(maxHealth)) {
        want(keyPin);
        return;
    }
    // Punch and kick together over a man on the mat: the crush.
    want(keyPunch);
    want(keyKick);
}

// Back through the ropes: from a side floor at the side's crossing, from the front floor
// over the front rope.
void KeyboardPlayer::climbBackIn() {
    if (std::fabs(wX[me_]) >= kSideFloorCrossing && pY[me_] < kFrontFloorTop) {
        const float inside = wX[me_] > 0 ? kWaitRight : kWaitLeft;
        walkTo(inside, std::clamp(pY[me_], kSideDepthLow, kSideDepthHigh));
        return;
    }
    walkTo(std::clamp(wX[me_], -kFrontCrossingHalf, kFrontCrossingHalf), kInsideTheFrontRope);
}

void KeyboardPlayer::Play() {
    wanted_.clear();
    if (matchstate == 1) {
        if (pAnim[me_] == kAnimLockUp && pGrappling[me_] == him_) {
            // Kick with down held: the move a plain player finds hurts the most.
            if (pAnimTim[me_] >= kChoiceTicks) {
                want(keyKick);
                want(scan::Down);
            }
        } else if (pReady[me_] == 1) {
            if (rules > 0 && pInside[me_] == 0) climbBackIn();
            else if (pDown[him_] == 1 && pAnim[him_] == kAnimLying) goForDowned();
            else goForStanding();
        }
    }
    apply();
}

void KeyboardPlayer::LetGo() {
    wanted_.clear();
    apply();
}

void KeyboardPlayer::apply() {
    for (int code : held_)
        if (wanted_.count(code) == 0) plat::headless::holdKey(VKEY[static_cast<std::size_t>(code)], false);
    for (int code : wanted_)
        if (held_.count(code) == 0) plat::headless::holdKey(VKEY[static_cast<std::size_t>(code)], true);
    held_ = wanted_;
}

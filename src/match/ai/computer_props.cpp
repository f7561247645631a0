#include "match/ai/computer_props.h"

#include <algorithm>
#include <cmath>

#include "combat/props.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kForAnItem = 8, kForAWeapon = 9;
constexpr int kStrikingRange = 3;
constexpr int kAnnounceTable = 0, kBurning = 2;
// The box the wrestler steers into sits inside the pick-up box, so arriving means being
// in reach. An intact item blocks the way from its top line on, so its box lies just
// behind that line; the computer steers nowhere behind the ring's back edge.
constexpr float kAimHalfWidth = 6.0f, kAimHalfDepth = 2.0f;
constexpr float kBehindTheItem = 2.0f;
// Depth counts double: walking up and down the arena goes at half speed.
constexpr float kDepthWeight = 2.0f;

float walkDistance(int i, float x, float y) { return std::fabs(wX[i] - x) + kDepthWeight * std::fabs(pY[i] - y); }

bool freeWeapon(int w) { return w >= 1 && w <= std::min(no_weaps, kMaxWeapons) && weapCarrier[w] == 0; }

struct Spot {
    float x, y;
};
Spot weaponSpot(int w) { return {weapX[w], weapY[w]}; }
Spot itemSpot(int k) {
    return {iX[k], iY[k] - static_cast<float>(Lookup(iTop, iType[k])) - kBehindTheItem};
}

// Burning items are left alone: lifting one burns the hands.
bool freeItem(int k) {
    return k >= 1 && k <= std::min(no_items, kMaxItems) && iCarrier[k] == 0 && iType[k] != kAnnounceTable &&
           iState[k] != kBurning && itemSpot(k).y - kAimHalfDepth >= kRingBack;
}

// One kind of prop the computer can go for: how many lie about, which are free to take,
// where each lies and whether a slot's feet reach it.
struct PropList {
    int count;
    bool (*isFree)(int);
    Spot (*spot)(int);
    bool (*reaches)(int, int);
};

int nearest(int i, const PropList& props) {
    int best = 0;
    float bestDistance = 0.0f;
    for (int n = 1; n <= props.count; ++n) {
        if (!props.isFree(n)) continue;
        const Spot s = props.spot(n);
        const float d = walkDistance(i, s.x, s.y);
        if (best == 0 || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

// Keep the target while it lies free, else take the nearest free one; steer into a box
// inside its pick-up box and press pick-up on arrival. With nothing free, go and fight.
void goFor(int i, int& target, const PropList& props) {
    if (!props.isFree(target)) target = nearest(i, props);
    if (target == 0) {
        pWalkAtt[i] = kStrikingRange;
        return;
    }
    const Spot s = props.spot(target);
    wTX1[i] = s.x - kAimHalfWidth;
    wTX2[i] = s.x + kAimHalfWidth;
    pTY1[i] = s.y - kAimHalfDepth;
    pTY2[i] = s.y + kAimHalfDepth;
    if (pReady[i] == 1 && props.reaches(i, target)) cPick[i] = 1;
}

}  // namespace

void PropTargets(int i) {
    const int attitude = pWalkAtt[i];
    if (attitude != kForAnItem && attitude != kForAWeapon) return;
    // Only wrestlers in a running match arm themselves; referees and managers, and
    // anyone before the bell, hold where they are.
    if (pJob[i] != kJobWrestler || matchstate != 1 || pMatchState[i] != 1) return;
    // Armed already: go and use it.
    if (pHolding[i] > 0 || pCarrying[i] > 0) {
        pWeapFoc[i] = pItemFoc[i] = 0;
        pWalkAtt[i] = kStrikingRange;
        return;
    }
    if (attitude == kForAWeapon)
        goFor(i, pWeapFoc[i], {std::min(no_weaps, kMaxWeapons), freeWeapon, weaponSpot, ReachesWeapon});
    else
        goFor(i, pItemFoc[i], {std::min(no_items, kMaxItems), freeItem, itemSpot, ReachesItem});
}

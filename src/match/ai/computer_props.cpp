#include "match/ai/computer_props.h"

#include <algorithm>
#include <cmath>

#include "combat/props.h"
#include "combat/ring_zones.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

constexpr int kAnnounceTable = 0;
// The box the wrestler steers into sits inside the pick-up box, so arriving means being
// in reach. An intact item blocks the way from its top line on, so its box lies just
// behind that line; the computer steers nowhere behind the ring's back edge.
constexpr float kAimHalfWidth = 6.0f, kAimHalfDepth = 2.0f;
constexpr float kBehindTheItem = 2.0f;
// A box reaching a step's fraction past the edge of the ground holds a man kept at it.
constexpr float kPastTheEdge = 1.0f;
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

// Where the feet reach a weapon; an intact item blocks the feet from its top line on, so
// only the part of its reach behind that line is ground to stand on.
PickUpBox itemReach(int k) {
    PickUpBox r = ItemPickUpBox(k);
    r.bottom = itemSpot(k).y + kBehindTheItem;
    return r;
}

// One kind of prop the computer can go for: how many lie about, which are free to take,
// where each lies, where the feet reach it and whether a slot's feet reach it.
struct PropList {
    int count;
    bool (*isFree)(int);
    Spot (*spot)(int);
    PickUpBox (*reach)(int);
    bool (*reaches)(int, int);
};

struct Aim {
    float left, right, top, bottom;
};

// Where slot i walks to pick prop n up: a box inside its pick-up box, so arriving means
// being in reach. A prop in the ringside gap (on an apron, say) lies where nobody stands:
// walking straight at it, a man went out through the ropes and back in again for as long
// as he wanted it. He goes for the part of its reach over the ground he walks on instead,
// up to his ground's edge, where he may stand; none of it lies over that ground (or only
// over the back rope, which the steering goes no further than), and it is not his to take.
bool aimAt(int i, const PropList& props, int n, Aim& aim) {
    const Spot s = props.spot(n);
    aim = {s.x - kAimHalfWidth, s.x + kAimHalfWidth, s.y - kAimHalfDepth, s.y + kAimHalfDepth};
    if (AreaAt(s.x, s.y) != ArenaArea::Anywhere) return true;
    const PickUpBox r = props.reach(n);
    const float left = static_cast<float>(lLeft[i]), right = static_cast<float>(lRight[i]);
    const float top = static_cast<float>(lTop[i]), bottom = static_cast<float>(lBot[i]);
    aim = {std::max(r.left, left), std::min(r.right, right), std::max(r.top, top), std::min(r.bottom, bottom)};
    if (aim.left >= aim.right || aim.top >= aim.bottom) return false;
    // Held at his ground's edge, he stands inside the box.
    if (aim.left == left) aim.left -= kPastTheEdge;
    if (aim.right == right) aim.right += kPastTheEdge;
    if (aim.top == top) aim.top -= kPastTheEdge;
    if (aim.bottom == bottom) aim.bottom += kPastTheEdge;
    return aim.top >= static_cast<float>(kRingBack);
}

int nearest(int i, const PropList& props) {
    int best = 0;
    float bestDistance = 0.0f;
    Aim aim{};
    for (int n = 1; n <= props.count; ++n) {
        if (!props.isFree(n) || !aimAt(i, props, n, aim)) continue;
        const Spot s = props.spot(n);
        const float d = walkDistance(i, s.x, s.y);
        if (best == 0 || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

// Keep the target while it lies free within reach, else take the nearest such; steer into
// its aim box and press pick-up on arrival. With nothing to take, go and fight.
void goFor(int i, int& target, const PropList& props) {
    Aim aim{};
    if (!props.isFree(target) || !aimAt(i, props, target, aim)) target = nearest(i, props);
    if (target == 0 || !aimAt(i, props, target, aim)) {
        target = 0;
        pWalkAtt[i] = kWalkStrikingRange;
        return;
    }
    wTX1[i] = aim.left;
    wTX2[i] = aim.right;
    pTY1[i] = aim.top;
    pTY2[i] = aim.bottom;
    if (pReady[i] == 1 && props.reaches(i, target)) cPick[i] = 1;
}

}  // namespace

void PropTargets(int i) {
    const int attitude = pWalkAtt[i];
    if (attitude != kWalkForAnItem && attitude != kWalkForAWeapon) return;
    // Only wrestlers in a running match arm themselves; referees and managers, and
    // anyone before the bell, hold where they are.
    if (pJob[i] != kJobWrestler || matchstate != 1 || !TakingPart(i)) return;
    // Armed already: go and use it.
    if (pHolding[i] > 0 || pCarrying[i] > 0) {
        pWeapFoc[i] = pItemFoc[i] = 0;
        pWalkAtt[i] = kWalkStrikingRange;
        return;
    }
    if (attitude == kWalkForAWeapon)
        goFor(i, pWeapFoc[i], {std::min(no_weaps, kMaxWeapons), freeWeapon, weaponSpot, WeaponPickUpBox, ReachesWeapon});
    else
        goFor(i, pItemFoc[i], {std::min(no_items, kMaxItems), freeItem, itemSpot, itemReach, ReachesItem});
}

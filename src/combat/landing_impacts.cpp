#include "combat/landing_impacts.h"

#include <algorithm>
#include <limits>

#include "combat/crowd_reactions.h"
#include "combat/explosion_steps.h"
#include "combat/harm.h"
#include "combat/injuries.h"
#include "combat/item_knocks.h"
#include "combat/pain_cries.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_count.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/weapons.h"

namespace {

constexpr int kIntact = 0, kBroken = 1, kBurning = 2;
constexpr int kStainAmount = 100;        // the stain routine takes an amount and ignores it
constexpr int kMoveItemReach = 10;       // a thrown body sprawls wider than one that falls
constexpr int kItemDepthFront = 10, kItemDepthBehind = 5;
constexpr int kItemDownTime = 100, kWeaponDownTime = 50, kTntDownTime = 200, kZoneDownTime = 50;
constexpr int kZoneHurt = 3;
constexpr int kCrushDownTime = 50;     // the landing body's, for each body it lands on
constexpr int kLandingCut = 50, kSetCut = 100;
constexpr int kThud = 3;                 // sHit element of a body landing on a body
// Where a TNT lands once it has gone off: out on a side floor, clear of the ring.
constexpr float kSideFloorFar = 800.0f;
constexpr float kSideFloorTop = 200.0f, kSideFloorBottom = 540.0f;

struct Landing {
    int s;          // the slot that lands
    float x, d;     // where: world x and depth
    int stainY;     // the depth its stains lie at
    int itemReach;  // added to every item's reach in x
};

float upTo(float from, float to) { return Rnd(from, to); }
void gasp(int s) { Pop(s, kCrowdGasp, upTo(0.1f, 1.0f)); }
void uproarHalfTheTime(int s) {
    if (OneIn(2)) Pop(s, kCrowdUproar, upTo(0.1f, 1.0f));
}
void stain(const Landing& l) { BleedGore(l.s, kStainAmount, l.stainY); }
void cryOneOrTwo(int s) { PainCry(s, TruncRnd(1.0f, 3.0f)); }

void itemImpact(const Landing& l, int i, int k) {
    const int s = l.s;
    plat::playSound(iSound[k]);
    PainCryHalfTheTime(s, 2);
    KnockItem(i);
    if (iState[i] == kIntact) iState[i] = kBroken;
    if (pHP[s] > 0) Stun(s, iDamage[k] / 2);
    Hurt(s, iDamage[k], 0, kHarmItem);
    pDT[s] += kItemDownTime;
    Blade(s, kLandingCut);
    if (iState[i] == kBurning) {
        Injure(s);
        PainCry(s, 3);
        Hurt(s, iDamage[k], 0, kHarmBurningItem);
        stain(l);
        pDT[s] += kItemDownTime;
        Pop(s, kCrowdShock, Popularity(s));
        Blade(s, kLandingCut);
        uproarHalfTheTime(s);
    }
    stain(l);
    if (k == kItemGlassTable) stain(l);
    Injure(s);
    gasp(s);
}

void carryOffToASideFloor(int w) {
    weapX[w] = weapX[w] <= 0.0f ? upTo(-kSideFloorFar, -kSideFloorEdge) : upTo(kSideFloorEdge, kSideFloorFar);
    weapY[w] = upTo(kSideFloorTop, kSideFloorBottom);
}

void weaponImpact(const Landing& l, int w, int k) {
    const int s = l.s;
    // The TNT's sound is its explosion.
    if (k != kWeaponTNT) plat::playSound(weapSound[k]);
    PainCryHalfTheTime(s, 2);
    KnockWeapon(w);
    Hurt(s, weapDamage[k] / 2, 0, kHarmWeapon);
    pDT[s] += kWeaponDownTime;
    gasp(s);
    Blade(s, kLandingCut);
    stain(l);
    Injure(s);
    if (k != kWeaponTNT) return;
    stain(l);
    stain(l);
    Injure(s);
    Exploder(w);
    Blade(s, kLandingCut);
    PainCry(s, 3);
    carryOffToASideFloor(w);
    pDT[s] += kTntDownTime;
    Pop(s, kCrowdShock, Popularity(s));
    uproarHalfTheTime(s);
}

// The cage walls and the backdrop set, each an open box around the ring.
struct Zone {
    float left, right, top, bottom;
    bool set;   // false: a cage wall
};
constexpr float kFarBack = -std::numeric_limits<float>::infinity();
constexpr Zone kZones[] = {
    {kRingLeft, kRingRight, kFarBack, 175.0f, false},                // back wall
    {-kRingMatHalfWidth, -185.0f, kRingBack, kRingFront, false},     // left wall
    {185.0f, kRingMatHalfWidth, kRingBack, kRingFront, false},       // right wall
    {kRingLeft, kRingRight, 308.0f, 400.0f, false},                  // front wall
    {kRingLeft, kRingRight, kFarBack, 175.0f, true},                 // backdrop set
};

void zoneImpact(const Landing& l, bool set) {
    const int s = l.s;
    plat::playSound(sTrash);
    cryOneOrTwo(s);
    Hurt(s, kZoneHurt, 0, set ? kHarmSet : kHarmCage);
    pDT[s] += kZoneDownTime;
    gasp(s);
    Blade(s, set ? kSetCut : kLandingCut);
    stain(l);
    Injure(s);
}

void land(const Landing& l) {
    const int items = std::min(no_items, kMaxItems);
    for (int i = 1; i <= items; ++i) {
        const int k = iType[i];
        if (iCarrier[i] != 0 || k < 0 || k >= kItemKinds) continue;
        const float reach = static_cast<float>(iRange[k] + l.itemReach);
        if (l.x > iX[i] - reach && l.x < iX[i] + reach && l.d > iY[i] - static_cast<float>(iTop[k] + kItemDepthBehind) &&
            l.d < iY[i] + static_cast<float>(kItemDepthFront))
            itemImpact(l, i, k);
    }
    const int weapons = std::min(no_weaps, kMaxWeapons);
    for (int w = 1; w <= weapons; ++w) {
        const int k = weapType[w];
        if (weapCarrier[w] != 0 || k < 1 || k >= kWeaponKinds) continue;
        const auto width = static_cast<float>(weapWidth[k]);
        if (l.x > weapX[w] - width && l.x < weapX[w] + width &&
            l.d > weapY[w] - static_cast<float>(weapTop[k] + kItemDepthBehind) &&
            l.d < weapY[w] + static_cast<float>(weapBottom[k]))
            weaponImpact(l, w, k);
    }
    for (const Zone& z : kZones) {
        if (!(z.set ? optFocus == 1 : optCage == 1)) continue;
        if (l.x > z.left && l.x < z.right && l.d > z.top && l.d < z.bottom) zoneImpact(l, z.set);
    }
}

// How a body thrown down by a move catches the people at the spot.
struct Crush {
    float reachX, reachDepth;
    int down;                // pDown the caught slot must have
    int firstAnim, lastAnim; // and its animation
    int newAnim;
    int hurt;
};
constexpr Crush kLyingCrush{35.0f, 10.0f, 1, kAnimHurtOnGround, kAnimLying, kAnimHurtOnGround, 2};
// Anyone on his feet in a plain action or a grapple; a slot in a move, a hold, on the
// ropes or a turnbuckle (kAnimHeld and above) is never caught.
constexpr Crush kStandingCrush{25.0f, 4.0f, 0, std::numeric_limits<int>::min(), kAnimHeld - 1, kAnimSellB, 1};

bool caught(const Crush& c, int v, int victim, int landY) {
    const auto d = static_cast<float>(landY);
    return wX[victim] > wX[v] - c.reachX && wX[victim] < wX[v] + c.reachX && d > pY[v] - c.reachDepth &&
           d < pY[v] + c.reachDepth && pDown[v] == c.down && pAnim[v] >= c.firstAnim && pAnim[v] <= c.lastAnim;
}

void crush(const Crush& c, int v, int victim) {
    plat::playSound(sHit[kThud]);
    cryOneOrTwo(v);
    pAnimTim[v] = 0;
    pAnim[v] = c.newAnim;
    pReady[v] = 0;
    if (c.down == 0) StunOut(v);
    Hurt(v, c.hurt, victim, kHarmCrush);
    Smash(v);
    Injure(v);
    pDT[victim] += kCrushDownTime;
    Pop(v, TruncRnd(2.0f, 5.0f), upTo(0.1f, 1.0f));
}

void bodyCrush(int victim, int landY) {
    const int plays = std::min(no_plays, kMaxPlays);
    for (int v = 1; v <= plays; ++v) {
        if (v == victim) continue;
        for (const Crush* c : {&kLyingCrush, &kStandingCrush})
            if (caught(*c, v, victim, landY)) crush(*c, v, victim);
    }
}

bool inMatch(int s) { return playing == 1 && s >= 1 && s <= kMaxPlays; }

}  // namespace

void Smash(int cyc) {
    if (!inMatch(cyc)) return;
    land({cyc, wX[cyc], pY[cyc], static_cast<int>(pY[cyc]), 0});
}

void MoveSmash(int victim, int landY) {
    if (!inMatch(victim)) return;
    land({victim, wX[victim], static_cast<float>(landY), landY, kMoveItemReach});
    bodyCrush(victim, landY);
}

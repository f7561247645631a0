#include "combat/landing_impacts.h"

#include <algorithm>
#include <limits>

#include "combat/blow.h"
#include "combat/crowd_reactions.h"
#include "combat/harm.h"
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

using namespace blow;

namespace {

constexpr int kStainAmount = 100;        // the stain routine takes an amount and ignores it
constexpr int kMoveItemReach = 10;       // a thrown body sprawls wider than one that falls
constexpr int kItemDepthFront = 10, kItemDepthBehind = 5;
constexpr int kItemDownTime = 100, kWeaponDownTime = 50, kTntDownTime = 200, kZoneDownTime = 50;
constexpr int kZoneHurt = 3;
constexpr int kCrushDownTime = 50;     // the landing body's, for each body it lands on
constexpr int kLandingCut = 50, kSetCut = 100;
constexpr int kThud = 3;                 // sHit element of a body landing on a body
constexpr float kLeastLoudness = 0.1f, kMostLoudness = 1.0f;

// What the site knows of what he lands on.
constexpr unsigned kBurningItem = 1u << 0, kGlassTable = 1u << 1, kTnt = 1u << 2, kTheSet = 1u << 3,
                   kOnHisFeet = 1u << 4;

constexpr Effect kGasp = Pop(Who::Victim, kCrowdGasp, Loudness::Drawn, kLeastLoudness, kMostLoudness);
constexpr Effect kShock = Pop(Who::Victim, kCrowdShock, Loudness::Popularity);
constexpr Effect kUproarHalfTheTime = PopHalfTheTime(Who::Victim, kCrowdUproar, kLeastLoudness, kMostLoudness);

// An item: the weight is its kind's damage, the sound its kind's. A burning one hurts
// twice.
constexpr Effect kOnAnItem[] = {
    Sound(Noise::Own),
    CryHalfTheTime(2),
    KnockItem(),
    BreakItem(),
    Stun(HalfWeight()).WithStunLeft(),
    Hurt(Weight()),
    AddDownTime(Fixed(kItemDownTime)),
    Cut(kLandingCut),
    Injure().If(kBurningItem),
    Cry(3).If(kBurningItem),
    Hurt(Weight(), kHarmBurningItem).If(kBurningItem),
    Gore(kStainAmount).If(kBurningItem),
    AddDownTime(Fixed(kItemDownTime)).If(kBurningItem),
    kShock.If(kBurningItem),
    Cut(kLandingCut).If(kBurningItem),
    kUproarHalfTheTime.If(kBurningItem),
    Gore(kStainAmount),
    Gore(kStainAmount).If(kGlassTable),
    Injure(),
    kGasp,
};

// A weapon on the floor: the weight is half its kind's damage. The TNT's sound is its
// explosion, and it is carried off once it has gone off.
constexpr Effect kOnAWeapon[] = {
    Sound(Noise::Own).Unless(kTnt),
    CryHalfTheTime(2),
    KnockWeapon(),
    Hurt(HalfWeight()),
    AddDownTime(Fixed(kWeaponDownTime)),
    kGasp,
    Cut(kLandingCut),
    Gore(kStainAmount),
    Injure(),
    Gore(kStainAmount).If(kTnt),
    Gore(kStainAmount).If(kTnt),
    Injure().If(kTnt),
    Explode().If(kTnt),
    Cut(kLandingCut).If(kTnt),
    Cry(3).If(kTnt),
    CarryOff().If(kTnt),
    AddDownTime(Fixed(kTntDownTime)).If(kTnt),
    kShock.If(kTnt),
    kUproarHalfTheTime.If(kTnt),
};

// A cage wall, or the backdrop set, which cuts more readily.
constexpr Effect kOnAWall[] = {
    Sound(Noise::Trash),
    CryRolled(1, 3),
    Hurt(Points(kZoneHurt)),
    AddDownTime(Fixed(kZoneDownTime)),
    kGasp,
    Cut(kSetCut).If(kTheSet),
    Cut(kLandingCut).Unless(kTheSet),
    Gore(kStainAmount),
    Injure(),
};

// A thrown body landing on someone: the blow is the landing body's, its weight the
// catch's hurt, and the landing body stays down longer for every man it lands on. The
// crowd's loudness is drawn before its sound.
constexpr Effect kBodyOnHim[] = {
    Sound(Noise::Hit, kThud),
    CryRolled(1, 3),
    Sell(kAnimHurtOnGround).Unless(kOnHisFeet),
    Sell(kAnimSellB).If(kOnHisFeet),
    StunOut().If(kOnHisFeet),
    Hurt(Weight()),
    Land(),
    Injure(),
    AddDownTime(Fixed(kCrushDownTime)).On(Who::Attacker),
    PopLoudnessFirst(Who::Victim, kLeastLoudness, kMostLoudness),
};

struct Landing {
    int s;          // the slot that lands
    float x, d;     // where: world x and depth
    int stainY;     // the depth its stains lie at
    int itemReach;  // added to every item's reach in x
};

void itemImpact(const Landing& l, int i, int k) {
    const unsigned marks = (iState[i] == kBurning ? kBurningItem : 0) | (k == kItemGlassTable ? kGlassTable : 0);
    DealBlow(kOnAnItem, {.victim = l.s, .cause = kHarmItem, .weight = iDamage[k], .sound = iSound[k], .marks = marks,
                         .prop = i, .line = l.stainY});
}

void weaponImpact(const Landing& l, int w, int k) {
    DealBlow(kOnAWeapon, {.victim = l.s, .cause = kHarmWeapon, .weight = weapDamage[k], .sound = weapSound[k],
                          .marks = k == kWeaponTNT ? kTnt : 0, .prop = w, .line = l.stainY});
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
    DealBlow(kOnAWall, {.victim = l.s, .cause = set ? kHarmSet : kHarmCage, .marks = set ? kTheSet : 0u,
                        .line = l.stainY});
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
    int hurt;
};
constexpr Crush kLyingCrush{35.0f, 10.0f, 1, kAnimHurtOnGround, kAnimLying, 2};
// Anyone on his feet in a plain action or a grapple; a slot in a move, a hold, on the
// ropes or a turnbuckle (kAnimHeld and above) is never caught.
constexpr Crush kStandingCrush{25.0f, 4.0f, 0, std::numeric_limits<int>::min(), kAnimHeld - 1, 1};

bool caught(const Crush& c, int v, int victim, int landY) {
    const auto d = static_cast<float>(landY);
    return wX[victim] > wX[v] - c.reachX && wX[victim] < wX[v] + c.reachX && d > pY[v] - c.reachDepth &&
           d < pY[v] + c.reachDepth && pDown[v] == c.down && pAnim[v] >= c.firstAnim && pAnim[v] <= c.lastAnim;
}

void crush(const Crush& c, int v, int victim) {
    DealBlow(kBodyOnHim,
             {.attacker = victim, .victim = v, .cause = kHarmCrush, .weight = c.hurt, .marks = c.down == 0 ? kOnHisFeet : 0u});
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

void Land(int cyc) {
    if (!inMatch(cyc)) return;
    land({cyc, wX[cyc], pY[cyc], static_cast<int>(pY[cyc]), 0});
}

void LandOnLine(int victim, int landY) {
    if (!inMatch(victim)) return;
    land({victim, wX[victim], static_cast<float>(landY), landY, kMoveItemReach});
    bodyCrush(victim, landY);
}

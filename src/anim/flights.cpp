#include "anim/flights.h"

#include <cmath>
#include <span>

#include "anim/strike_reach.h"
#include "combat/blow.h"
#include "combat/drop.h"
#include "combat/harm.h"
#include "combat/landing_impacts.h"
#include "combat/ring_zones.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/attack_viability.h"
#include "state/frame_numbers.h"
#include "state/held_weapon.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/teams.h"
#include "state/weapons.h"
#include "stepping/pose_rows.h"

namespace {

using namespace blow;

// The stages of a flight, by tick: still on the post, rising, back to the height he
// left from, then falling until the end line.
constexpr int kRiseFrom = 11, kSinkFrom = 26, kFallFrom = 41;
enum Stage { kOnPost, kRising, kSinking, kFalling };
constexpr float kRisePerTick = 1.0f, kFallPerTick = 2.5f;
constexpr int kAgilityPerSpeed = 35;
constexpr int kLandingCost = 2;   // stun points a landing takes
constexpr int kLandingEnds = 40;
// A landing on the feet first crouches, then rises; after a splash he rises from the mat.
constexpr int kLandRiseFrom = 11, kStandFrom = 31;
constexpr int kLandCrouch = 22, kLandRise = 401;
constexpr int kHeldLandCrouch = 6, kHeldLandRise = 7;   // poses of the weapon in hand
constexpr pose::Row kOnFeet[] = {{0, {kLandCrouch}},
                                 {kLandRiseFrom, {kLandRise}},
                                 {kStandFrom, {kOwnStandFrame}},
                                 pose::StandFree(kLandingEnds)};
constexpr pose::Row kOnFeetArmed[] = {{0, {OwnWeaponPose(kHeldLandCrouch)}},
                                      {kLandRiseFrom, {OwnWeaponPose(kHeldLandRise)}},
                                      {kStandFrom, {kOwnStandFrame}},
                                      pose::StandFree(kLandingEnds)};
constexpr pose::Row kFromTheMat[] = {{0, {kLandRise}}, {kStandFrom, {kOwnStandFrame}}, pose::StandFree(kLandingEnds)};
constexpr pose::Row kFromTheMatArmed[] = {
    {0, {OwnWeaponPose(kHeldLandRise)}}, {kStandFrom, {kOwnStandFrame}}, pose::StandFree(kLandingEnds)};
struct Landing {
    std::span<const pose::Row> emptyHanded, armed;
};
const Landing kLandingOnFeet{kOnFeet, kOnFeetArmed}, kLandingFromTheMat{kFromTheMat, kFromTheMatArmed};

// ---- hits --------------------------------------------------------------------------------

constexpr float kFlyingPush = 16.0f;
constexpr int kStyleSpurts = 13, kStyleSpurtsLast = 14;   // flying styles that draw blood
constexpr float kChairReach = 60.0f;
constexpr int kChairDamage = 10;
constexpr int kWeaponDiveCut = 10, kChairDiveCut = 5;
constexpr float kSplashReach = 50.0f, kSplashDepth = 20.0f;
constexpr int kSplashDamage = 10;
constexpr int kThud = 3;   // the sHit of a weapon that crushes nothing

// What the site knows: the flying style draws blood; the weapon in hand crushes.
constexpr unsigned kDrawsBlood = 1u << 0, kCrushable = 1u << 1;

// A standing man met by a flight sells, knocked the way the flyer flies, with no stun
// points left, and comes down on what lies under him; he stays down three times the
// health he has lost. The weight is the style's or the weapon's damage, the sound its.
constexpr Effect kFlyingBlow[] = {
    CryHalfTheTime(2),
    Sound(Noise::Own),
    Sell(kAnimSellA),
    Push(kFlyingPush),
    StunOut(),
    Hurt(Weight()),
    Land(),
    Spurt().If(kDrawsBlood),
    Heat(3, 1),
    DeadFrame(kLyingFaceDownFrame),
    SetDownTime(Lost(3)),
    Crowd(Who::Attacker),
};

constexpr Effect kWeaponDiveBlow[] = {
    Cry(2),
    Sound(Noise::Own),
    Sell(kAnimSellA),
    Push(kFlyingPush),
    StunOut(),
    Hurt(Weight()),
    Land(),
    Spurt(),
    Spurt(),
    DeadFrame(kLyingFaceDownFrame),
    Cut(kWeaponDiveCut),
    Heat(3, 1),
    DQ(),
    SetDownTime(Lost(3)),
    Crowd(Who::Attacker),
};

constexpr Effect kChairDiveBlow[] = {
    Cry(3),
    Sound(Noise::Chair),
    Sell(kAnimSellA),
    Push(kFlyingPush),
    StunOut(),
    Hurt(Points(kChairDamage)),
    Land(),
    Cut(kChairDiveCut),
    Spurt(),
    Spurt(),
    DeadFrame(kLyingFaceDownFrame),
    DQ(),
    SetDownTime(Lost(3)),
    Pop(Who::Attacker, kRolledAnswer, Loudness::Popularity),
};

// A good splash gives the diver his breath back, more for an agile one.
constexpr Effect kSplashBlow[] = {
    CryRolled(2, 4),
    Sound(Noise::Impact),
    Breath(),
    Sell(kAnimHurtOnGround),
    Hurt(Points(kSplashDamage)),
    Land(),
    Heat(3, 1),
    AddDownTime(Lost(2)),
    Crowd(Who::Attacker),
    DeadFrame(kLyingFaceUpFrame),
};

constexpr Effect kWeaponSplashBlow[] = {
    Cry(3),
    Sound(Noise::Own).If(kCrushable),
    Sound(Noise::Hit, kThud).Unless(kCrushable),
    Breath(),
    Sell(kAnimHurtOnGround),
    Hurt(DoubleWeight()),
    Land(),
    Injure(),
    Heat(3, 1),
    DeadFrame(kLyingFaceUpFrame),
    DQ(),
    Crowd(Who::Attacker),
    AddDownTime(Lost(3)),
};

// The flyer comes down on the line of the man he meets.
void meet(int cyc, int v) { pGround[cyc] = pZ[v]; }

void flyingHit(int cyc, int v) {
    if (pCarrying[cyc] > 0) Drop(cyc);
    meet(cyc, v);
    const int style = pFlyStyle[cyc];
    const bool bleeds = style >= kStyleSpurts && style <= kStyleSpurtsLast;
    DealBlow(kFlyingBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc], .weight = Lookup(BigDamage, style),
                           .sound = Lookup(BigSound, style), .marks = bleeds ? kDrawsBlood : 0u});
}

void weaponDiveHit(int cyc, int v) {
    meet(cyc, v);
    const int kind = HeldKind(cyc);
    DealBlow(kWeaponDiveBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc], .weight = Lookup(weapDamage, kind),
                               .sound = Lookup(weapSound, kind)});
}

void chairDiveHit(int cyc, int v) {
    meet(cyc, v);
    DealBlow(kChairDiveBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc]});
}

void splashHit(int cyc, int v) {
    if (pCarrying[cyc] > 0) Drop(cyc);
    meet(cyc, v);
    DealBlow(kSplashBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc]});
}

void weaponSplashHit(int cyc, int v) {
    meet(cyc, v);
    const int kind = HeldKind(cyc);
    DealBlow(kWeaponSplashBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc], .weight = Lookup(weapDamage, kind),
                                 .sound = Lookup(weapSound, kind),
                                 .marks = Lookup(weapCrushable, kind) == 1 ? kCrushable : 0u});
}

// Every standing man the falling flyer passes, in reach in front of him, is hit once:
// the hit empties his stun points.
void hitStanding(int cyc, float reach, void (*hit)(int cyc, int v)) {
    const StrikeTest test{reach, StrikeForm::Standing, false};
    for (int v = 1; v <= no_plays; ++v) {
        if (!StrikeReaches(cyc, v, test) || pDown[v] != 0 || pHP[v] <= 0) continue;
        pHurting[cyc] = v;
        pFoc[v] = cyc;
        hit(cyc, v);
    }
}

void flyingAttackTest(int cyc) {
    hitStanding(cyc, static_cast<float>(Lookup(BigRange, pFlyStyle[cyc])), flyingHit);
}
void weaponDiveTest(int cyc) {
    hitStanding(cyc, static_cast<float>(Lookup(weapRange, HeldKind(cyc))), weaponDiveHit);
}
void chairDiveTest(int cyc) { hitStanding(cyc, kChairReach, chairDiveHit); }

// A splash lands on one lying man at most, on either side of the diver.
void splashTest(int cyc, void (*hit)(int cyc, int v)) {
    StrikeHitTest(cyc, {kSplashReach, StrikeForm::Ground, true, kSplashDepth}, hit);
}
void bodySplashTest(int cyc) { splashTest(cyc, splashHit); }
void weaponSplashTest(int cyc) { splashTest(cyc, weaponSplashHit); }

// ---- landings ------------------------------------------------------------------------

// The thud of a weapon coming down with its holder.
void weaponLandingSound(int cyc) {
    const int kind = HeldKind(cyc);
    plat::playSound(Lookup(weapCrushable, kind) == 1 ? Lookup(weapSound, kind) : sImpact);
}

void landOnFeet(int cyc) { Stun(cyc, kLandingCost); }
void landWithWeapon(int cyc) {
    landOnFeet(cyc);
    weaponLandingSound(cyc);
}
void landWithChair(int cyc) {
    landOnFeet(cyc);
    plat::playSound(sChair);
    Drop(cyc);
}
void landSplash(int) {}

// A flight's frames by its stages; the weapon's poses are those of the weapon in hand,
// the dive's and the splash's the wrestler's own styles.
constexpr pose::Row kFlyingAttack[] = {
    {0, {405}}, {kRiseFrom, {22}}, {kSinkFrom, {kOwnFlyFrameA}}, {kFallFrom, {kOwnFlyFrameB}}};
constexpr pose::Row kWeaponDive[] = {{0, {OwnWeaponPose(7)}},
                                     {kRiseFrom, {OwnWeaponPose(2)}},
                                     {kSinkFrom, {OwnWeaponPose(4)}},
                                     {kFallFrom, {OwnWeaponPose(5)}}};
constexpr pose::Row kChairDive[] = {{0, {507}}, {kRiseFrom, {502}}, {kSinkFrom, {161}}, {kFallFrom, {283}}};
constexpr pose::Row kSplash[] = {
    {0, {405}}, {kRiseFrom, {22}}, {kSinkFrom, {kOwnSplashFrameA}}, {kFallFrom, {kOwnSplashFrameB}}};
constexpr pose::Row kWeaponSplash[] = {{0, {OwnWeaponPose(7)}},
                                       {kRiseFrom, {OwnWeaponPose(2)}},
                                       {kSinkFrom, {OwnWeaponPose(4)}},
                                       {kFallFrom, {OwnWeaponPose(8)}}};

struct FlightKind {
    int anim;
    std::span<const pose::Row> frames;
    void (*hitTest)(int cyc);
    int landing;
    void (*land)(int cyc);
};

const FlightKind kFlights[] = {
    {kAnimFlyingAttack, kFlyingAttack, flyingAttackTest, kAnimFlyingLanding, landOnFeet},
    {kAnimWeaponDive, kWeaponDive, weaponDiveTest, kAnimFlyingLanding, landWithWeapon},
    {kAnimChairDive, kChairDive, chairDiveTest, kAnimFlyingLanding, landWithChair},
    {kAnimSplash, kSplash, bodySplashTest, kAnimSplashLanding, landSplash},
    {kAnimWeaponSplash, kWeaponSplash, weaponSplashTest, kAnimSplashLanding, weaponLandingSound},
};

bool inRingBox(int cyc, bool edgesIn) {
    if (edgesIn)
        return wX[cyc] >= kRingLeft && wX[cyc] <= kRingRight && pY[cyc] >= kRingBack && pY[cyc] <= kRingFront;
    return wX[cyc] > kRingLeft && wX[cyc] < kRingRight && pY[cyc] > kRingBack && pY[cyc] < kRingFront;
}

void fly(int cyc, const FlightKind& f) {
    const int t = pAnimTim[cyc];
    const int s = FlightSpeed(cyc);
    const float forward = pDir[cyc] == 0 ? 1.0f : -1.0f;
    const Stage stage = t >= kFallFrom ? kFalling : t >= kSinkFrom ? kSinking : t >= kRiseFrom ? kRising : kOnPost;
    pose::Step(f.frames, cyc);
    // Crouched on the post before the jump, then in the air on his end line's layer.
    if (stage != kOnPost) {
        wX[cyc] += forward * static_cast<float>(s);
        pY[cyc] += stage == kRising ? -kRisePerTick : stage == kSinking ? kRisePerTick : kFallPerTick;
        // Holding back brakes a fast flyer; nothing speeds a flight up or turns it.
        if (pDir[cyc] == 0 && cLeft[cyc] == 1) wX[cyc] -= static_cast<float>(s / 2);
        if (pDir[cyc] == 1 && cRight[cyc] == 1) wX[cyc] += static_cast<float>(s / 2);
        if (stage == kFalling) f.hitTest(cyc);
        pZ[cyc] = pGround[cyc];
        if (optCage == 1 && pZ[cyc] > kCageLine) pZ[cyc] = kCageLine;
    }
    if (wX[cyc] < kRingLeft || wX[cyc] > kRingRight || pY[cyc] > kRingFront) pInside[cyc] = 0;
    if (pY[cyc] >= static_cast<float>(pGround[cyc])) {
        pAnimTim[cyc] = 0;
        pReady[cyc] = 0;
        pAnim[cyc] = f.landing;
        plat::playSound(sFall);
        f.land(cyc);
    }
}

}  // namespace

int FlightSpeed(int cyc) { return attAgl[cyc] / kAgilityPerSpeed; }

void Flight(int cyc) {
    for (const FlightKind& f : kFlights)
        if (f.anim == pAnim[cyc]) return fly(cyc, f);
}

void FlightLanding(int cyc) {
    const bool splash = pAnim[cyc] == kAnimSplashLanding;
    const int t = pAnimTim[cyc];
    pZ[cyc] = static_cast<int>(std::trunc(pY[cyc]));
    if (pCarrying[cyc] > 0) Drop(cyc);
    if (t == 1) {
        // He comes down on whatever lies under him.
        Land(cyc);
        if (splash) Stun(cyc, kLandingCost);
    }
    const Landing& landing = splash ? kLandingFromTheMat : kLandingOnFeet;
    pose::Step(pHolding[cyc] > 0 ? landing.armed : landing.emptyHanded, cyc);
    if (inRingBox(cyc, true)) pInside[cyc] = 1;
    CheckLocation(cyc);
}

void CornerCleanUp(int cyc) {
    if (!inRingBox(cyc, false)) return;
    const int team = pTeam[cyc];
    if (team < 0 || team >= kTeamEntries) return;
    for (int* position : {tmPos1, tmPos2, tmPos3, tmPos4})
        if (position[team] == cyc) position[team] = 0;
}

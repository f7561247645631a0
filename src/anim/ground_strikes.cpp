// The stomp and the crush at a downed opponent, and the two blows with a weapon in hand:
// the swing at standing opponents and the blow at a downed one.
#include "anim/strike_kit.h"
#include "anim/strike_reach.h"
#include "anim/strikes.h"
#include "combat/blow.h"
#include "combat/drop.h"
#include "combat/landing_impacts.h"
#include "platform/audio.h"
#include "state/frame_numbers.h"
#include "state/held_weapon.h"
#include "state/lookup.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/weapons.h"
#include "stepping/pose_rows.h"

namespace {

using namespace blow;

constexpr int kSwingCut = 40;
constexpr int kStompHurt = 1, kCrushHurt = 2;
constexpr float kSwingPush = 16.0f;
constexpr int kThud = 3;   // the sHit of a blow that crushes nothing
// A blow at a lying man takes a tick off his time down.
constexpr int kShortened = -1;
constexpr float kSwingDazeLeast = 100.0f, kSwingDazeMost = 400.0f;
constexpr int kSwingDazeOdds = 5;
constexpr int kBlowDownGoreLeast = 50, kBlowDownGoreMost = 200;
// After a blow that lands on a lying man, the striker stands just in front of him.
constexpr float kInFrontOfVictim = 2.0f;

// What the site knows of the weapon in hand: it crushes (its own sound, blood and the
// crowd), it is the chair (he comes down on what lies under him).
constexpr unsigned kCrushable = 1u << 0, kTheChair = 1u << 1;

// Hurt while down: back to lying when it is over.
constexpr Effect kStompBlow[] = {
    Sound(Noise::Hit, kThud),
    CryHalfTheTime(1),
    Sell(kAnimHurtOnGround),
    Hurt(Points(kStompHurt)),
    Heat(1, 1),
    DeadFrame(kLyingFaceUpFrame),
    AddDownTime(Fixed(kShortened)),
};

constexpr Effect kCrushBlow[] = {
    CryHalfTheTime(2),
    Sell(kAnimHurtOnGround),
    Hurt(Points(kCrushHurt) + PowerRoll(0.0f)),
    Heat(2, 1),
    AddDownTime(Fixed(kShortened)),
    DeadFrame(kLyingFaceUpFrame),
};

// The weight is the weapon's damage, the sound the weapon's.
constexpr Effect kSwingBlow[] = {
    CryHalfTheTime(2),
    Sound(Noise::Own),
    Sell(kAnimSellA),
    Push(kSwingPush),
    Stun(Weight() + PowerRoll(0.0f)),
    Hurt(HalfWeight() + PowerRoll(0.0f)),
    Spurt(),
    Heat(1, 1),
    Cut(kSwingCut),
    SetDownTime(Lost(3)),
    Crowd(Who::Attacker),
    DeadFrame(kLyingFaceDownFrame),
    DQ(),
    Daze(kSwingDazeLeast, kSwingDazeMost, kSwingDazeOdds),
};

constexpr Effect kBlowDownBlow[] = {
    CryHalfTheTime(2),
    Sound(Noise::Own).If(kCrushable),
    Sound(Noise::Hit, kThud).Unless(kCrushable),
    Hurt(HalfWeight() + PowerRoll(0.0f)),
    Sell(kAnimHurtOnGround),
    DQ(),
    GoreRolled(kBlowDownGoreLeast, kBlowDownGoreMost).If(kCrushable),
    Crowd(Who::Attacker).If(kCrushable),
    Land().If(kTheChair),
    Heat(2, 1),
    DeadFrame(kLyingFaceUpFrame),
    AddDownTime(Fixed(kShortened)),
};

void stompHit(int cyc, int v) { DealBlow(kStompBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc]}); }

void crushHit(int cyc, int v) { DealBlow(kCrushBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc]}); }

void swingHit(int cyc, int v) {
    const int kind = HeldKind(cyc);
    DealBlow(kSwingBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc], .weight = Lookup(weapDamage, kind),
                          .sound = Lookup(weapSound, kind)});
}

void blowDownHit(int cyc, int v) {
    const int kind = HeldKind(cyc);
    const unsigned marks = (Lookup(weapCrushable, kind) == 1 ? kCrushable : 0u) | (kind == kWeaponChair ? kTheChair : 0u);
    DealBlow(kBlowDownBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc], .weight = Lookup(weapDamage, kind),
                             .sound = Lookup(weapSound, kind), .marks = marks});
}

// A ground strike meets the first man in reach. Each begins with no victim: one left over
// from a blow cut short (a punch that met the referee, the striker knocked out of it) kept
// the hit test from meeting anybody, and the crush stood the striker at that man's depth,
// wherever he was: over the ropes, behind the railings.
constexpr StrikeTest kGroundTest{kGroundStrikeReach, StrikeForm::Ground, true};
// An animation's first step is its tick 1.
constexpr int kFirstTick = 1;

void standInFront(int cyc) {
    if (pHurting[cyc] > 0) pY[cyc] = pY[pHurting[cyc]] + kInFrontOfVictim;
}

void stompLands(int cyc) { StrikeHitTest(cyc, kGroundTest, stompHit); }
void stopHurting(int cyc) { pHurting[cyc] = 0; }

void crushLands(int cyc) {
    plat::playSound(sImpact);
    StrikeHitTest(cyc, kGroundTest, crushHit);
    Land(cyc);
    standInFront(cyc);
}

void swingLands(int cyc) {
    StrikeHitTest(cyc, {static_cast<float>(Lookup(weapRange, HeldKind(cyc))), StrikeForm::Standing, false}, swingHit);
}

void blowDownLands(int cyc) {
    StrikeHitTest(cyc, kGroundTest, blowDownHit);
    standInFront(cyc);
}

// The two blows with a weapon, in the poses of its group.
constexpr pose::Row kWeaponSwing[] = {
    {0, {OwnWeaponPose(4)}}, {kSwingLands, {OwnWeaponPose(5)}, swingLands}, {31, {OwnWeaponPose(6)}},
    {46, {OwnWeaponPose(0)}, ForgetVictim}, pose::StandFree(kSwingEnds),
};
constexpr pose::Row kWeaponBlowDown[] = {
    {0, {OwnWeaponPose(4)}},
    {kFirstTick, {}, ForgetVictim},
    {kBlowDownLands, {OwnWeaponPose(8)}, blowDownLands},
    {46, {OwnWeaponPose(6)}, ForgetVictim},
    pose::StandFree(kBlowDownEnds),
};

}  // namespace

void Stomp(int cyc) {
    Drop(cyc);
    const int style = pStompStyle[cyc];
    // Done, he no longer stands over the man he stomped.
    const pose::Row rows[] = {{0, {Lookup(StompFrameA, style)}},
                              {kFirstTick, {}, ForgetVictim},
                              {kStompLands, {Lookup(StompFrameB, style)}, stompLands},
                              {.from = kStompEnds, .action = stopHurting, .next = kAnimStanding}};
    pose::Step(rows, cyc);
}

void Crush(int cyc) {
    // An item carried overhead goes down first, and the crush lands on it.
    Drop(cyc);
    const int style = pCrushStyle[cyc];
    const pose::Row rows[] = {{0, {kOwnStandFrame}},
                              {kFirstTick, {}, ForgetVictim},
                              {11, {Lookup(CrushFrameA, style)}},
                              {kCrushLands, {Lookup(CrushFrameB, style)}, crushLands},
                              {51, {kOwnCrouchFrame}, ForgetVictim},
                              pose::StandFree(kCrushEnds)};
    pose::Step(rows, cyc);
}

void WeaponSwing(int cyc) {
    pose::Step(kWeaponSwing, cyc);
}

void WeaponBlowDown(int cyc) {
    pose::Step(kWeaponBlowDown, cyc);
}

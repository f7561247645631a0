// The stomp and the crush at a downed opponent, and the two blows with a weapon in hand:
// the swing at standing opponents and the blow at a downed one.
#include "anim/held_weapon.h"
#include "anim/strike_hit_test.h"
#include "anim/strike_kit.h"
#include "anim/strikes.h"
#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "combat/harm.h"
#include "combat/injuries.h"
#include "combat/landing_impacts.h"
#include "combat/pain_cries.h"
#include "combat/referee_calls.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/lookup.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

constexpr int kSwingCut = 40;
constexpr int kStompHurt = 1;
constexpr float kSwingPush = 16.0f;
// After a blow that lands on a lying man, the striker stands just in front of him.
constexpr float kInFrontOfVictim = 2.0f;

// Hurt while down: back to lying when it is over.
void hurtDown(int v) { StartSell(v, kAnimHurtOnGround); }

void stompHit(int cyc, int v) {
    plat::playSound(sHit[3]);
    PainCryHalfTheTime(v, 1);
    hurtDown(v);
    Hurt(v, kStompHurt, cyc, pAnim[cyc]);
    pHeat[cyc] += 1;
    pHeat[v] -= 1;
    pDeadFrame[v] = kLyingFaceUpFrame;
    pDT[v] -= 1;
}

void crushHit(int cyc, int v) {
    PainCryHalfTheTime(v, 2);
    hurtDown(v);
    HurtReal(v, 2.0f + Rnd(0.0f, StrikePower(cyc)), cyc, pAnim[cyc]);
    pHeat[cyc] += 2;
    pHeat[v] -= 1;
    pDT[v] -= 1;
    pDeadFrame[v] = kLyingFaceUpFrame;
}

void swingHit(int cyc, int v) {
    const int kind = HeldKind(cyc);
    const int damage = Lookup(weapDamage, kind);
    PainCryHalfTheTime(v, 2);
    plat::playSound(Lookup(weapSound, kind));
    StartSell(v, kAnimSellA);
    PushVictim(cyc, v, kSwingPush);
    StunReal(v, static_cast<float>(damage) + Rnd(0.0f, StrikePower(cyc)));
    HurtReal(v, static_cast<float>(damage / 2) + Rnd(0.0f, StrikePower(cyc)), cyc, pAnim[cyc]);
    BleedSpurt(v);
    pHeat[cyc] += 1;
    pHeat[v] -= 1;
    Blade(v, kSwingCut);
    pDT[v] = (HealthLost(v)) * 3;
    CrowdReaction(cyc);
    pDeadFrame[v] = kLyingFaceDownFrame;
    DQ(cyc, v);
    if (OneIn(5)) {
        pDazed[v] = 1;
        pDazeTim[v] = TruncRnd(100.0f, 400.0f);
    }
}

void blowDownHit(int cyc, int v) {
    const int kind = HeldKind(cyc);
    const bool crushable = Lookup(weapCrushable, kind) == 1;
    PainCryHalfTheTime(v, 2);
    plat::playSound(crushable ? Lookup(weapSound, kind) : sHit[3]);
    HurtReal(v, static_cast<float>(Lookup(weapDamage, kind) / 2) + Rnd(0.0f, StrikePower(cyc)), cyc, pAnim[cyc]);
    hurtDown(v);
    DQ(cyc, v);
    if (crushable) {
        BleedGore(v, TruncRnd(50.0f, 200.0f), static_cast<int>(pY[v]));
        CrowdReaction(cyc);
    }
    if (kind == kWeaponChair) Smash(v);
    pHeat[cyc] += 2;
    pHeat[v] -= 1;
    pDeadFrame[v] = kLyingFaceUpFrame;
    pDT[v] -= 1;
}

constexpr StrikeTest kGroundTest{kGroundStrikeReach, StrikeForm::Ground, true};

void standInFront(int cyc) {
    if (pHurting[cyc] > 0) pY[cyc] = pY[pHurting[cyc]] + kInFrontOfVictim;
}

}  // namespace

void Stomp(int cyc) {
    Drop(cyc);
    const int style = pStompStyle[cyc];
    const StrikeStage stages[] = {{1, Lookup(StompFrameA, style)}, {21, Lookup(StompFrameB, style)}};
    ShowStage(cyc, stages);
    if (pAnimTim[cyc] == kStompLands) StrikeHitTest(cyc, kGroundTest, stompHit);
    if (pAnimTim[cyc] >= kStompEnds) pHurting[cyc] = 0;
    EndStrike(cyc, kStompEnds);
}

void Crush(int cyc) {
    // An item carried overhead goes down first, and the crush lands on it.
    Drop(cyc);
    const int style = pCrushStyle[cyc];
    const StrikeStage stages[] = {{1, pStandFrame[cyc]},
                                  {11, Lookup(CrushFrameA, style)},
                                  {31, Lookup(CrushFrameB, style)},
                                  {51, pCrouchFrame[cyc], true}};
    ShowStage(cyc, stages);
    if (pAnimTim[cyc] == kCrushLands) {
        plat::playSound(sImpact);
        StrikeHitTest(cyc, kGroundTest, crushHit);
        Smash(cyc);
        standInFront(cyc);
    }
    EndStrike(cyc, kCrushEnds);
}

void WeaponSwing(int cyc) {
    const int kind = HeldKind(cyc);
    const int w = Lookup(weapFrame, kind);
    const StrikeStage stages[] = {{1, w + 4}, {16, w + 5}, {31, w + 6}, {46, w, true}};
    ShowStage(cyc, stages);
    if (pAnimTim[cyc] == kSwingLands)
        StrikeHitTest(cyc, {static_cast<float>(Lookup(weapRange, kind)), StrikeForm::Standing, false}, swingHit);
    EndStrike(cyc, kSwingEnds);
}

void WeaponBlowDown(int cyc) {
    const int w = Lookup(weapFrame, HeldKind(cyc));
    const StrikeStage stages[] = {{1, w + 4}, {16, w + 8}, {46, w + 6, true}};
    ShowStage(cyc, stages);
    if (pAnimTim[cyc] == kBlowDownLands) {
        StrikeHitTest(cyc, kGroundTest, blowDownHit);
        standInFront(cyc);
    }
    EndStrike(cyc, kBlowDownEnds);
}

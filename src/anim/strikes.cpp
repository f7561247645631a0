#include "anim/strikes.h"

#include "anim/strike_hit_test.h"
#include "anim/strike_kit.h"
#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "combat/harm.h"
#include "combat/injuries.h"
#include "combat/pain_cries.h"
#include "combat/referee_calls.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/lookup.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"

namespace {

constexpr int kStyleSpurts = 13, kStyleSpurtsLast = 14;   // big attacks that draw blood
constexpr int kPunchCut = 200, kBigCut = 200, kSpurtCut = 20, kChairCut = 5;
constexpr int kChairHurt = 5;
void punchHit(int cyc, int v) {
    PainCryHalfTheTime(v, 1);
    plat::playSound(sHit[TruncRnd(1.0f, 3.0f)]);
    StartSell(v, kAnimSellA);
    PushVictim(cyc, v, 8.0f);
    StunReal(v, Rnd(1.0f, StrikePower(cyc)));
    HurtReal(v, Rnd(0.0f, StrikePower(cyc)), cyc, pAnim[cyc]);
    pDeadFrame[v] = kLyingFaceDownFrame;
    pHeat[cyc] += 2;
    pHeat[v] -= 1;
    pDT[v] = HealthLost(v) + 10;
    Blade(v, kPunchCut);
}

void kickHit(int cyc, int v) {
    plat::playSound(sHit[3]);
    PainCryHalfTheTime(v, 1);
    StartSell(v, kAnimSellB);
    PushVictim(cyc, v, 12.0f);
    StunReal(v, Rnd(1.0f, StrikePower(cyc)));
    HurtReal(v, Rnd(0.0f, StrikePower(cyc)), cyc, pAnim[cyc]);
    pHeat[cyc] += 2;
    pHeat[v] -= 1;
    pDT[v] = HealthLost(v) + 10;
    pDeadFrame[v] = kLyingFaceUpFrame;
}

void bigHit(int cyc, int v) {
    const int style = pBigStyle[cyc];
    PainCryHalfTheTime(v, 2);
    plat::playSound(Lookup(BigSound, style));
    StartSell(v, kAnimSellA);
    PushVictim(cyc, v, 16.0f);
    const int damage = Lookup(BigDamage, style);
    StunReal(v, static_cast<float>(damage) + Rnd(0.0f, StrikePower(cyc)));
    HurtReal(v, static_cast<float>(damage / 2) + Rnd(0.0f, StrikePower(cyc)), cyc, pAnim[cyc]);
    pHeat[cyc] += 3;
    pHeat[v] -= 1;
    pDeadFrame[v] = kLyingFaceDownFrame;
    CrowdReaction(cyc);
    if (style >= kStyleSpurts && style <= kStyleSpurtsLast) {
        BleedSpurt(v);
        Blade(v, kSpurtCut);
    }
    pDT[v] = HealthLost(v) + attStr[cyc];
    Blade(v, kBigCut);
}

void chairHit(int cyc, int v) {
    PainCry(v, 3);
    plat::playSound(sChair);
    StartSell(v, kAnimSellA);
    PushVictim(cyc, v, 16.0f);
    StunOut(v);
    Hurt(v, kChairHurt, cyc, pAnim[cyc]);
    BleedSpurt(v);
    BleedSpurt(v);
    Blade(v, kChairCut);
    pDeadFrame[v] = kLyingFaceDownFrame;
    pDT[v] = (HealthLost(v)) * 2;
    pDazed[v] = 1;
    pDazeTim[v] = TruncRnd(5.0f, 200.0f);
    const int sound = TruncRnd(2.0f, 5.0f);
    Pop(cyc, sound, static_cast<float>(attPop[cyc]) / 100.0f);
    DQ(cyc, v);
}

// The punch and the kick: wind up, strike, back to the stance; one victim at most.
struct QuickStrike {
    const int* windUp;   // frames and reach by style, one past the last style
    const int* blow;
    const int* reach;
    int styles;
    int blowFrom, spentFrom, lands, ends;
    void (*hit)(int cyc, int v);
};
const QuickStrike kPunch{PunchFrameA, PunchFrameB, PunchRange, no_punches, 16, 31, kPunchLands, kPunchEnds, punchHit};
const QuickStrike kKick{KickFrameA, KickFrameB, KickRange, no_kicks, 21, 36, kKickLands, kKickEnds, kickHit};

void quickStrike(int cyc, const QuickStrike& strike, int style) {
    Drop(cyc);
    // Styles are held to their tables at set-up; this guards a slot set up some other way.
    if (style < 0 || style > strike.styles) style = 0;
    const StrikeStage stages[] = {
        {1, strike.windUp[style]}, {strike.blowFrom, strike.blow[style]}, {strike.spentFrom, pStandFrame[cyc], true}};
    ShowStage(cyc, stages);
    if (pAnimTim[cyc] == strike.lands)
        StrikeHitTest(cyc, {static_cast<float>(strike.reach[style]), StrikeForm::Standing, true}, strike.hit);
    EndStrike(cyc, strike.ends);
}

constexpr float kChairReach = 60.0f;
constexpr float kChairTravel = 0.8f;
constexpr int kTravelFrom = 11;

}  // namespace

void Punch(int cyc) { quickStrike(cyc, kPunch, pPunchStyle[cyc]); }

void Kick(int cyc) { quickStrike(cyc, kKick, pKickStyle[cyc]); }

void BigAttack(int cyc) {
    Drop(cyc);
    const int style = pBigStyle[cyc];
    const int charge = Lookup(BigFrameA, style);
    const StrikeStage stages[] = {
        {1, pStandFrame[cyc]}, {11, charge}, {26, Lookup(BigFrameB, style)}, {41, charge}, {51, pStandFrame[cyc], true}};
    ShowStage(cyc, stages);
    if (pAnimTim[cyc] >= kTravelFrom) TravelForward(cyc, Lookup(BigTravel, style));
    if (pAnimTim[cyc] == kBigLands)
        StrikeHitTest(cyc, {static_cast<float>(Lookup(BigRange, style)), StrikeForm::Standing, false}, bigHit);
    EndStrike(cyc, kBigEnds);
}

void ChairShot(int cyc) {
    // The chair stays in hand until it comes down.
    const StrikeStage stages[] = {{1, 500}, {11, 161}, {26, 283}, {41, 161}, {51, 402, true}};
    ShowStage(cyc, stages);
    if (pAnimTim[cyc] >= kTravelFrom) TravelForward(cyc, kChairTravel);
    if (pAnimTim[cyc] == kChairLands) StrikeHitTest(cyc, {kChairReach, StrikeForm::Standing, false}, chairHit);
    if (pAnimTim[cyc] == kChairPutDown) {
        Drop(cyc);
        plat::playSound(sChair);
    }
    EndStrike(cyc, kChairEnds);
}

#include "anim/strikes.h"

#include "anim/strike_hit_test.h"
#include "anim/strike_kit.h"
#include "combat/blow.h"
#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "platform/audio.h"
#include "state/frame_numbers.h"
#include "state/lookup.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"

namespace {

using namespace blow;

constexpr int kStyleSpurts = 13, kStyleSpurtsLast = 14;   // big attacks that draw blood
constexpr int kPunchCut = 200, kBigCut = 200, kSpurtCut = 20, kChairCut = 5;
constexpr int kChairHurt = 5;
constexpr float kPunchPush = 8.0f, kKickPush = 12.0f, kBigPush = 16.0f, kChairPush = 16.0f;
constexpr int kKickThud = 3;   // the kick's sHit
constexpr int kStrikeDownTime = 10;
constexpr float kChairDazeLeast = 5.0f, kChairDazeMost = 200.0f;

// What the site knows of a big attack: its style draws blood.
constexpr unsigned kDrawsBlood = 1u << 0;

constexpr Effect kPunchBlow[] = {
    CryHalfTheTime(1),
    HitRolled(1, 3),
    Sell(kAnimSellA),
    Push(kPunchPush),
    Stun(PowerRoll(1.0f)),
    Hurt(PowerRoll(0.0f)),
    DeadFrame(kLyingFaceDownFrame),
    Heat(2, 1),
    SetDownTime(Lost() + kStrikeDownTime),
    Cut(kPunchCut),
};

constexpr Effect kKickBlow[] = {
    Sound(Noise::Hit, kKickThud),
    CryHalfTheTime(1),
    Sell(kAnimSellB),
    Push(kKickPush),
    Stun(PowerRoll(1.0f)),
    Hurt(PowerRoll(0.0f)),
    Heat(2, 1),
    SetDownTime(Lost() + kStrikeDownTime),
    DeadFrame(kLyingFaceUpFrame),
};

// The weight is the style's damage, the sound the style's.
constexpr Effect kBigBlow[] = {
    CryHalfTheTime(2),
    Sound(Noise::Own),
    Sell(kAnimSellA),
    Push(kBigPush),
    Stun(Weight() + PowerRoll(0.0f)),
    Hurt(HalfWeight() + PowerRoll(0.0f)),
    Heat(3, 1),
    DeadFrame(kLyingFaceDownFrame),
    Crowd(Who::Attacker),
    Spurt().If(kDrawsBlood),
    Cut(kSpurtCut).If(kDrawsBlood),
    SetDownTime(Lost() + Strength()),
    Cut(kBigCut),
};

constexpr Effect kChairBlow[] = {
    Cry(3),
    Sound(Noise::Chair),
    Sell(kAnimSellA),
    Push(kChairPush),
    StunOut(),
    Hurt(Points(kChairHurt)),
    Spurt(),
    Spurt(),
    Cut(kChairCut),
    DeadFrame(kLyingFaceDownFrame),
    SetDownTime(Lost(2)),
    Daze(kChairDazeLeast, kChairDazeMost),
    Pop(Who::Attacker, kRolledAnswer, Loudness::Popularity),
    DQ(),
};

void punchHit(int cyc, int v) { DealBlow(kPunchBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc]}); }

void kickHit(int cyc, int v) { DealBlow(kKickBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc]}); }

void bigHit(int cyc, int v) {
    const int style = pBigStyle[cyc];
    const bool bleeds = style >= kStyleSpurts && style <= kStyleSpurtsLast;
    DealBlow(kBigBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc], .weight = Lookup(BigDamage, style),
                        .sound = Lookup(BigSound, style), .marks = bleeds ? kDrawsBlood : 0u});
}

void chairHit(int cyc, int v) { DealBlow(kChairBlow, {.attacker = cyc, .victim = v, .cause = pAnim[cyc]}); }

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

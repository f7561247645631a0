#include "anim/strikes.h"

#include "anim/strike_kit.h"
#include "anim/strike_reach.h"
#include "combat/blow.h"
#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "platform/audio.h"
#include "state/frame_numbers.h"
#include "state/lookup.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "stepping/pose_rows.h"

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

// The punch and the kick: wind up, strike (the blow lands as its frame shows), back to
// the stance; one victim at most.
void punchLands(int cyc);
void kickLands(int cyc);
struct QuickStrike {
    const int* styleOf;   // the slot's style of it
    const int* windUp;    // frames and reach by style, one past the last style
    const int* blow;
    const int* reach;
    int styles;
    int lands, spentFrom, ends;
    void (*hit)(int cyc, int v);
    void (*landing)(int cyc);   // the action of the row the blow lands on
};
const QuickStrike kPunch{pPunchStyle, PunchFrameA, PunchFrameB, PunchRange, no_punches,
                         kPunchLands, 31, kPunchEnds, punchHit, punchLands};
const QuickStrike kKick{pKickStyle, KickFrameA, KickFrameB, KickRange, no_kicks,
                        kKickLands, 36, kKickEnds, kickHit, kickLands};

// Styles are held to their tables at set-up; this guards a slot set up some other way.
int styleOf(int cyc, const QuickStrike& strike) {
    const int style = strike.styleOf[cyc];
    return style < 0 || style > strike.styles ? 0 : style;
}

void quickStrikeLands(int cyc, const QuickStrike& strike) {
    StrikeHitTest(cyc, {static_cast<float>(strike.reach[styleOf(cyc, strike)]), StrikeForm::Standing, true}, strike.hit);
}
void punchLands(int cyc) { quickStrikeLands(cyc, kPunch); }
void kickLands(int cyc) { quickStrikeLands(cyc, kKick); }

void quickStrike(int cyc, const QuickStrike& strike) {
    Drop(cyc);
    const int style = styleOf(cyc, strike);
    const pose::Row rows[] = {{0, {strike.windUp[style]}},
                              {strike.lands, {strike.blow[style]}, strike.landing},
                              {strike.spentFrom, {kOwnStandFrame}, ForgetVictim},
                              pose::StandFree(strike.ends)};
    pose::Step(rows, cyc);
}

constexpr float kChairReach = 60.0f;
constexpr float kChairTravel = 0.8f;
constexpr int kTravelFrom = 11;

void bigAttackLands(int cyc) {
    StrikeHitTest(cyc, {static_cast<float>(Lookup(BigRange, pBigStyle[cyc])), StrikeForm::Standing, false}, bigHit);
}

void chairShotLands(int cyc) { StrikeHitTest(cyc, {kChairReach, StrikeForm::Standing, false}, chairHit); }
void putChairDown(int cyc) {
    Drop(cyc);
    plat::playSound(sChair);
}
// The chair stays in hand until it comes down.
constexpr pose::Row kChairShot[] = {
    {0, {500}}, {11, {161}}, {kChairLands, {283}, chairShotLands}, {41, {161}}, {kChairPutDown, {}, putChairDown},
    {51, {402}, ForgetVictim}, pose::StandFree(kChairEnds),
};

}  // namespace

void Punch(int cyc) { quickStrike(cyc, kPunch); }

void Kick(int cyc) { quickStrike(cyc, kKick); }

void BigAttack(int cyc) {
    Drop(cyc);
    const int style = pBigStyle[cyc];
    const int charge = Lookup(BigFrameA, style);
    const pose::Row rows[] = {{0, {kOwnStandFrame}},
                              {11, {charge}},
                              {kBigLands, {Lookup(BigFrameB, style)}, bigAttackLands},
                              {41, {charge}},
                              {51, {kOwnStandFrame}, ForgetVictim},
                              pose::StandFree(kBigEnds)};
    // He travels before the blow lands, so it lands where he has come to.
    if (pAnimTim[cyc] >= kTravelFrom) TravelForward(cyc, Lookup(BigTravel, style));
    pose::Step(rows, cyc);
}

void ChairShot(int cyc) {
    if (pAnimTim[cyc] >= kTravelFrom) TravelForward(cyc, kChairTravel);
    pose::Step(kChairShot, cyc);
}

#include "moves/hold_engine.h"

#include "combat/blow.h"
#include "combat/crowd_reactions.h"
#include "combat/harm.h"
#include "combat/pain_cries.h"
#include "combat/referee_calls.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"
#include "stepping/pose_rows.h"

namespace {

constexpr int kTapCry = 4;
constexpr int kFirstSqueezeCry = 1, kSqueezeCryEnd = 3;   // cry 1 or 2
constexpr int kHoldHitSound = 1;
constexpr int kHeatPerSqueeze = 2, kHeatLostPerSqueeze = 1;

bool has(const HoldCard& card, HoldExtra extra) { return (card.extras & extra) != 0; }

// A squeeze's marks are the card's extras, and this one for a hold that takes one whole
// point (the others roll a real under one).
constexpr unsigned kWholePoint = 1u << 31;
static_assert(kHoldHitAndBladeAfterSqueeze < kWholePoint, "an extra would read as the whole point");

// The squeeze at the wrench: the damage, the cry, the heat, and what the card's extras add.
constexpr blow::Effect kSqueeze[] = {
    blow::Sound(blow::Noise::Hit, kHoldHitSound).If(kHoldHitBeforeSqueeze),
    blow::Hurt(blow::Points(1)).If(kWholePoint),
    blow::Hurt(blow::Rolled(0.0f, 1.0f)).Unless(kWholePoint),
    blow::CryRolled(kFirstSqueezeCry, kSqueezeCryEnd).Unless(kHoldNoSqueezeCry),
    blow::Heat(kHeatPerSqueeze, kHeatLostPerSqueeze),
    blow::Cut(kHoldBladeChance).If(kHoldBladeAfterSqueeze),
    blow::Sound(blow::Noise::Hit, kHoldHitSound).If(kHoldHitAndBladeAfterSqueeze),
    blow::Cut(kHoldBladeChance).If(kHoldHitAndBladeAfterSqueeze),
    blow::Sound(blow::Noise::Hit, kHoldHitSound).If(kHoldHitAndLandAfterSqueeze),
    blow::LandOnLine(blow::Who::Victim, 0.0f).If(kHoldHitAndLandAfterSqueeze),
};

// A hold's pose is placed as every pose is, measured from the holder's start, x from the
// family's anchor.
void placeInHold(const HoldFamily& family, int cyc, int v, int slot, const HoldPose& p) {
    const pose::Origin start{family.anchorOnVictim ? pInitX[v] : pInitX[cyc], pInitY[cyc], pInitZ[cyc], pInitDir[cyc]};
    const int layer = p.layer + (p.layerBySlotOrder && cyc > v ? 1 : 0);
    pose::Place(slot, {p.frame, static_cast<float>(p.dx), static_cast<float>(p.dy), layer, p.face}, start);
}

// The holder's side of the release; also all of it when the victim is already gone.
void releaseHolder(const HoldRelease& r, int cyc) {
    pFrame[cyc] = OwnFrame(cyc, r.holderFrame);
    pAnim[cyc] = r.holderAnim;
    pAnimTim[cyc] = 0;
    pReady[cyc] = r.holderReady;
    pY[cyc] = pInitY[cyc];
    pOldX[cyc] = wX[cyc];
    pOldY[cyc] = pInitY[cyc];
    pGrappling[cyc] = 0;
    pSubmitting[cyc] = 0;
}

// What the release does to the victim, as the family's release asks.
constexpr blow::Effect kDownTimeDrawn[] = {blow::SetDownTime(blow::DrawnToLoss())};
constexpr blow::Effect kStunnedOut[] = {blow::StunOut()};

void release(const HoldRelease& r, int cyc, int v) {
    const blow::Blow hold{.attacker = cyc, .victim = v};
    if (r.victimDownTimeDrawn) DealBlow(kDownTimeDrawn, hold);
    releaseHolder(r, cyc);
    pFrame[v] = OwnFrame(v, r.victimFrame);
    pAnim[v] = r.victimAnim;
    pReady[v] = r.victimReady;
    pY[v] = pInitY[cyc];
    if (r.victimFacesStart) pDir[v] = pInitDir[v];
    pOldX[v] = wX[v];
    pOldY[v] = pInitY[v];
    pGrappler[v] = 0;
    if (r.victimStunned) DealBlow(kStunnedOut, hold);
    if (r.shuffleSound) plat::playSound(sShuffle);
}

// The family's base pose of both wrestlers, shown until a stage replaces it.
void HoldBasePose(const HoldFamily& family, int cyc, int v) {
    pReady[cyc] = 0;
    pZ[cyc] = pInitZ[cyc];
    pFrame[cyc] = family.holderBaseFrame;
    if (family.holderPinnedToStart) {
        wX[cyc] = pInitX[cyc];
        pDir[cyc] = pInitDir[cyc];
    } else {
        pInitX[cyc] = wX[cyc];
    }
    pY[cyc] = pInitY[cyc];
    // The victim's layer stays as the last stage left it.
    pFrame[v] = family.victimBaseFrame;
    wX[v] = pInitX[v];
    pY[v] = pInitY[v];
    pDir[v] = pInitDir[v];
}

// Both wrestlers in a stage's cells, measured as the family measures them.
void ShowHoldStage(const HoldFamily& family, int cyc, int v, const HoldStage& stage) {
    placeInHold(family, cyc, v, cyc, stage.holder);
    placeInHold(family, cyc, v, v, stage.victim);
}

bool legal(int slot) { return Lookup(tmLegal, Lookup(pTeam, slot)) == slot; }

void squeeze(const HoldCard& card, int cyc, int v) {
    const unsigned marks = card.extras | (card.damage == HoldDamage::OnePoint ? kWholePoint : 0u);
    DealBlow(kSqueeze, {.attacker = cyc, .victim = v, .cause = pAnim[cyc], .marks = marks});
}

void loopAndTapRoll(const HoldFamily& family, const HoldCard& card, int cyc, int v) {
    pAnimTim[cyc] = family.settledFrom;
    const bool taps = pInjured[v] > 0 ? OneIn(kInjuredTapOdds) : OneIn((pHealth[v] + 5) * card.tapFactor);
    const bool starts = taps && pTapping[v] == 0;
    if (starts) pTapping[v] = 1;
    if (starts || has(card, kHoldTapCryEveryLoop)) PainCry(v, kTapCry);
}

}  // namespace

const HoldCard* FindHoldCard(const HoldFamily& family, int anim) {
    for (const HoldCard& card : family.cards)
        if (card.anim == anim) return &card;
    return nullptr;
}

bool HoldUpkeep(const HoldFamily& family, int cyc, int v) {
    if (family.crowdTick > 0 && pAnimTim[cyc] == family.crowdTick) MoveCrowdReaction(cyc, kCrowdLowest);
    // Before the victim is put up for the referee the stored slot is 0, whose team and
    // legal man are both 0, so only the holder's own standing counts then.
    if (subs == 1 && legal(cyc) && legal(pSubmitting[cyc])) ComeIn(kHoldComeInTicks);
    wrencher = pSpecial[cyc] == 1 ? kSpecialWrenchCycle : kWrenchCycle;
    HoldBasePose(family, cyc, v);
    if (pAnimTim[cyc] >= family.settledFrom) pSubmitting[cyc] = v;
    pWrenchTim[cyc] -= 1;
    if (OneIn(kHoldDrainOdds)) pWrenchTim[cyc] -= kHoldDrain;
    if (pControl[cyc] > 0 && cGrab[cyc] == 1) pWrenchTim[cyc] = kHoldLetGoTicks;
    if (pWrenchTim[cyc] > 0) return true;
    release(family.release, cyc, v);
    return false;
}

void RunHold(const HoldFamily& family, int cyc) {
    const HoldCard* card = FindHoldCard(family, pAnim[cyc]);
    if (card == nullptr) return;
    const int v = pGrappling[cyc];
    // Slot 0 takes part in nothing: a hold with nobody in it is over, with no squeeze,
    // cry, cut or tap roll for an empty place.
    if (v <= 0 || v >= kSlotEntries) {
        releaseHolder(family.release, cyc);
        return;
    }
    if (!HoldUpkeep(family, cyc, v)) return;
    const int t = pAnimTim[cyc];
    const int squeezeAt = wrencher, wrenchFrom = squeezeAt + 1, loopFrom = 2 * wrencher + 1;
    if (t >= family.settledFrom) ShowHoldStage(family, cyc, v, card->hold);
    if (t == squeezeAt) squeeze(*card, cyc, v);
    if (t >= wrenchFrom) ShowHoldStage(family, cyc, v, card->wrench);
    if (t >= loopFrom) loopAndTapRoll(family, *card, cyc, v);
    if (has(*card, kHoldDoubleWear)) pWrenchTim[cyc] -= 1;
}

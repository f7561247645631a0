#include "match/condition.h"

#include <algorithm>

#include "combat/drop.h"
#include "combat/harm.h"
#include "combat/pain_cries.h"
#include "combat/referee_calls.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

constexpr int kHardestLevel = 4;
constexpr int kFirstCountAnim = kAnimRefKneel, kLastCountAnim = kAnimRefStopCount;

bool emptyHanded(int i) { return pHolding[i] == 0 && pCarrying[i] == 0; }

void ownGait(int i) {
    pStandFrame[i] = Lookup(Stance, pStandStyle[i]);
    pRunFrame[i] = Lookup(Stance, pRunStyle[i]);
}

// Humans on the hardest level never get health back.
void recover(int i, int& r) {
    r = TruncRnd(0.0f, static_cast<float>(300 - 2 * RollAttribute(attEnd[i])));
    if (pControl[i] > 0 && optDifficulty == kHardestLevel) r = 1;
    if (r == 0 && pInjured[i] == 0) {
        Heal(i, 1, kHarmRecovery);
        if (pHP[i] < 0) GainStun(i, 1);
    }
}

void aches(int i, int& r) {
    r = TruncRnd(0.0f, 200.0f);
    if (r == 0 && pInjured[i] > 0 && pReady[i] == 1) {
        Stun(i, 1);
        Hurt(i, 1, 0, kHarmAches);
        PainCry(i, 1);
    }
    if (r == 0 && pInjured[i] == kBadlyInjured) Hurt(i, 1, 0, kHarmAches);
}

void capStun(int i) {
    SetStun(i, std::min(pHP[i], StunCap(i)));
    KeepHealthInBounds(i);
}

// Uses the ache roll: one tick in 200.
void gas(int i, int r) {
    if (pInside[i] == 1 && gassed == 1 && r == 1 && pReady[i] == 1) {
        Stun(i, 2);
        Hurt(i, 2, 0, kHarmGas);
        PainCry(i, 1);
    }
}

// Nothing here gives the normal gait back: the end of a daze, the special state, Drop
// and the animations do.
void weakGait(int i) {
    if ((pHealth[i] > kWeakHealth && pInjured[i] == 0) || !emptyHanded(i)) return;
    pStandFrame[i] = pRunFrame[i] = kWeakFrame;
    pSpeed[i] = pInjured[i] > 0 ? kInjuredSpeed : pDefSpeed[i] / 2.0f;
}

void daze(int i, int& r) {
    if (pDazed[i] != 1) return;
    Drop(i);
    pStandFrame[i] = pRunFrame[i] = kDazedFrame;
    pSpeed[i] = kDazedSpeed;
    r = TruncRnd(0.0f, 100.0f);
    if (r == 0 && pReady[i] == 1) {
        Stun(i, 1);
        PainCry(i, 1);
    }
    pDazeTim[i] -= 1;
    if (pDazeTim[i] <= 0) {
        pDazed[i] = 0;
        pSpeed[i] = pDefSpeed[i];
        ownGait(i);
    }
}

// README, Known limits: 'A referee is never kept down by a bad injury.' It kept him down
// for good, and with him every count: a match with one referee could never end.
bool neverKeptDownByABadInjury(int i) { return pJob[i] == kJobReferee; }

// README, Known limits: 'A badly injured wrestler keeps his breath while another man holds
// him up.' Lifted off the mat, he fell out of every grip at once, so that no throw or move
// could reach him, and a first blood against him, where only a cut decides, never ended.
bool heldUpByAnother(int i) { return pGrappler[i] != 0; }

// README, Known limits: 'A badly injured wrestler keeps his breath out of the ring where
// falls count only in it, and climbs back in.' Lying out there, falling again whenever he
// rose, nobody could stop him: no fall counts there, so no referee looks at him nor pins
// him, and his opponent waited at the ropes for as long as the match went on.
bool outWhereNoFallCounts(int i) { return !FallCountsAt(i); }

// README, Known limits: 'A badly injured wrestler keeps his breath while no man he may
// fight is on his feet where a fall counts.' Two badly injured men left in a match lay,
// rose and fell by turns for good: neither stood long enough to land a blow, a hold or a
// pin on the other, and a first blood between them, where only a cut decides, went on
// past an hour. Where falls count only in the ring, a man standing outside can pin
// nobody from there. Yet the injured man in the ring fell again whenever he rose because
// that man stood, and he was the one who could have gone out to him: a player who held Up
// beside a front corner, where it takes him nowhere, stood there unfought for as long as
// he held it (a Tag Team, 70 seconds and on).
bool nobodyStandsAgainstHim(int i) {
    for (int v = 1; v <= no_plays; ++v)
        if (pDown[v] == 0 && FallCountsAt(v) && MayFightNow(i, v)) return false;
    return true;
}

void fall(int i) {
    if (pHP[i] > 0 || pDown[i] != 0 || pAnim[i] == kAnimFall) return;
    plat::playSound(sFall);
    PainCry(i, 2);
    pHeat[i] -= 1;
    pAnimTim[i] = 0;
    pAnim[i] = kAnimFall;
    pReady[i] = 0;
    // A down time a blow left stands.
    if (pDT[i] <= 0) pDT[i] = HealthLost(i) + 10;
    if (pInjured[i] == kBadlyInjured) pDT[i] = static_cast<int>(static_cast<float>(pDT[i]) + Rnd(50.0f, 500.0f));
}

// Few stun points, short breaths.
void breathe(int i, int r) {
    pTBreathe[i] = pHP[i] * 10;
    if (r < 20) {
        if (pBreathe[i] > pTBreathe[i]) pBreathe[i] -= 1;
        else if (pBreathe[i] < pTBreathe[i]) pBreathe[i] += 1;
    }
    pBreathe[i] = std::clamp(pBreathe[i], kShortestBreath, kLongestBreath);
}

void heat(int i) {
    // Popular wrestlers keep their heat longer.
    if (OneIn(3 * RollAttribute(attPop[i]))) pHeat[i] -= 1;
    pHeat[i] = std::clamp(pHeat[i], 0, 100);
    if (pHeat[i] >= 100 && pSpecial[i] == 0 && pReady[i] == 1) {
        pAnimTim[i] = 0;
        pAnim[i] = kAnimSpecialTaunt;
        pReady[i] = 0;
    }
}

void specialState(int i) {
    if (pSpecial[i] != 1) return;
    pHeat[i] = 100;
    if (emptyHanded(i)) {
        pStandFrame[i] = Lookup(Stance, pSpecialStand[i]);
        pRunFrame[i] = Lookup(Stance, pSpecialRun[i]);
    }
    pSpeed[i] = pDefSpeed[i] + kSpecialSpeedGain;
    const int r = TruncRnd(0.0f, 50.0f);
    if (r == 0) Heal(i, 1, kHarmSpecialState);
    if (r < 5) GainStun(i, 1);
    pDazed[i] = 0;
    pDazeTim[i] = 0;
    attStr[i] = kSpecialStrength;
    attSkl[i] = kSpecialSkill;
}

// README, Known limits: 'A badly injured wrestler loses the special state.' He falls
// whenever he rises and never performs a special move, and the state would keep him for
// good, winning him back his health, kicking him out of every pin and raising him before
// any referee could look at him.
bool badInjuryEndsTheSpecialState(int i) { return pInjured[i] == kBadlyInjured && pJob[i] == kJobWrestler; }

// Only the special moves performed in the special state spend its budget.
void specialStateEnd(int i) {
    if (badInjuryEndsTheSpecialState(i)) pSpecialTim[i] = 0;
    pSpecialTim[i] = std::max(pSpecialTim[i], 0);
    if (pSpecialTim[i] != 0 || pSpecial[i] != 1) return;
    pHeat[i] = TruncRnd(30.0f, 50.0f);
    pSpecial[i] = 0;
    attStr[i] = Lookup(charStr, pChar[i]);
    attSkl[i] = Lookup(charSkl, pChar[i]);
    pSpeed[i] = pDefSpeed[i];
    if (emptyHanded(i)) ownGait(i);
}

}  // namespace

void Condition(int i) {
    // One roll is carried through the steps; some draw it anew, later ones read it.
    int r = 0;
    recover(i, r);
    aches(i, r);
    capStun(i);
    gas(i, r);
    weakGait(i);
    // A bad injury keeps a wrestler from ever standing long.
    if (pInjured[i] == kBadlyInjured && !neverKeptDownByABadInjury(i) && !heldUpByAnother(i) &&
        !outWhereNoFallCounts(i) && !nobodyStandsAgainstHim(i))
        StunOut(i);
    daze(i, r);
    // Waiting on the apron nobody falls from stun.
    if (teams == kTagTeams && (pAnim[i] == kAnimTagSlap || OnApron(pAnim[i])) && pHP[i] < 1) SetStun(i, 1);
    fall(i);
    breathe(i, r);
    if (pAnim[i] < kFirstCountAnim || pAnim[i] > kLastCountAnim) pCount[i] = 0;
    heat(i);
    specialState(i);
    specialStateEnd(i);
}

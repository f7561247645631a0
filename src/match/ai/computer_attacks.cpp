#include "match/ai/computer_attacks.h"

#include <algorithm>
#include <iterator>

#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "match/action_starts.h"
#include "match/ai/man_outside.h"
#include "match/referee_counts.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/attack_viability.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

constexpr int kTauntThreshold = 85;      // of the standing-still roll 0..99
constexpr int kApronCallThreshold = 280; // of the apron roll 0..299
constexpr int kOutRoll = 150;            // an out slot never rolls below this divisor
constexpr float kDownedReach = 40.0f;
constexpr int kPinOddsBase = 250;

// The standing opponent's table: which flag a roll presses.
struct StrikeRoll {
    int from, to;   // r from..to inclusive
    int* flag;
};
const StrikeRoll kStandingRolls[] = {
    {0, 0, cBig}, {1, 7, cPunch}, {8, 10, cKick}, {11, 17, cGrab},
};
const StrikeRoll kDownedRolls[] = {
    {1, 7, cKick}, {8, 10, cBig}, {11, 17, cGrab},
};
constexpr int kLastAttackRoll = 17;

void clearAttacks(int i) { cPunch[i] = cKick[i] = cBig[i] = cGrab[i] = cTaunt[i] = 0; }

int viability(int v) { return Lookup(AttackViable, pAnim[v]); }


void pressFrom(const StrikeRoll* rows, int n, int r, int i) {
    for (int k = 0; k < n; ++k)
        if (r >= rows[k].from && r <= rows[k].to) {
            rows[k].flag[i] = 1;
            cTaunt[i] = 0;
        }
}

void attackStanding(int i, int v, int r) {
    if (pDown[v] != 0 || viability(v) != kViableStanding || !Faces(i, v)) return;
    pressFrom(kStandingRolls, std::size(kStandingRolls), r, i);
    // Next to a pin or a hold, kicking breaks it up, every tick in reach.
    if (pAnim[v] == kAnimPinning || pAnim[v] > kAnimHeld) {
        cKick[i] = 1;
        cPunch[i] = cGrab[i] = cTaunt[i] = 0;
    }
    if (r <= kLastAttackRoll && pHolding[i] > 0 && pSpecial[i] == 0) {
        clearAttacks(i);
        cPunch[i] = 1;   // the held weapon's swing
    }
}

// README, Known limits: 'Where only blood decides, the computer lets a man on the mat get
// up and grabs a badly injured one.' Working over a man on the mat cannot win there:
// stomps draw no blood, and a man kept down for good never stands to be cut by a blow or
// a throw. A badly injured man, who falls whenever he rises, a grab lifts into a lock-up
// or holds on the mat, where he can be cut; left alone, he lay beside his opponent for
// good and nobody ever bled.
void onlyBloodLetsHimUpOrGrabsHim(int i, int v) {
    if (!OnlyBloodDecides()) return;
    cKick[i] = cBig[i] = 0;
    if (pInjured[v] != kBadlyInjured) cGrab[i] = 0;
}

void attackDowned(int i, int v, int r) {
    if (pDown[v] != 1) return;
    if (wX[v] - kDownedReach < wX[i] && wX[i] < wX[v] + kDownedReach && viability(v) == kViableDowned) {
        pressFrom(kDownedRolls, std::size(kDownedRolls), r, i);
        onlyBloodLetsHimUpOrGrabsHim(i, v);
    }
    // README, Known limits: 'The computer presses no pin at a man a pin cannot start on,
    // one another man pins or holds.' The pin clears the blows pressed with it: pressed at
    // a man another pinned, it kept the kick that breaks that pin from him every tick, and
    // he trod beside the two for as long as the pin lasted.
    const int p = std::max(1, kPinOddsBase - pDT[v]);
    if (OneIn(p) && pins == 1 && TakingPart(v) && matchstate == 1 && FallCountsAt(v) && PinMayStartOn(v)) {
        cPin[i] = 1;
        cPunch[i] = cKick[i] = cBig[i] = cGrab[i] = cTaunt[i] = 0;
    }
}

// README, Known limits: 'A computer man lying across a pin presses no grab.' A grab lets a
// pin go, so a roll at a third man standing over him threw away his own pin before the
// referee could reach three: with three men left in a battle royal nearly every pin
// ended so.
void keepsHisPin(int i) {
    if (pAnim[i] == kAnimPinning) cGrab[i] = 0;
}

}  // namespace

bool Faces(int i, int v) { return (pDir[i] == 0 && wX[i] <= wX[v]) || (pDir[i] == 1 && wX[i] >= wX[v]); }

// Any opponent, not only one who may fight now (MayFightNow): in a tag match a partner who
// comes in to break up a pin or a hold is kicked off it.
bool OpponentInReach(int i, int v) {
    const float aware = static_cast<float>(cpuAware);
    return wX[v] - aware < wX[i] && wX[i] < wX[v] + aware && pZ[v] - kLayerReach < pZ[i] &&
           pZ[i] < pZ[v] + kLayerReach && OpponentOf(i, v);
}

void BreakUpChoice(int i) {
    int found = 0;
    for (int w = 1; w <= no_wrestlers; ++w) {
        if (w == i || pTeam[w] == pTeam[i] || matchtype == kTypeElimination) continue;
        if ((pPinning[w] > 0 && pins == 1) || (pSubmitting[w] > 0 && subs == 1)) found = w;
    }
    if (found > 0 && matchstate == 1) {
        pFoc[i] = found;
        pWalkAtt[i] = kWalkCloseIn;
    }
}

void WeaponDropBeforeReferee(int i) {
    if (pJob[i] == kJobWrestler && pHolding[i] > 0 && pInside[i] == 1 && matchstate == 1 && dqs == 1 &&
        pWatched[i] == 1) {
        cPick[i] = 1;
        pWalkAtt[i] = kWalkRoam;
    }
}

void ComputerTaunts(int i) {
    if (cLeft[i] == 0 && cRight[i] == 0 && cUp[i] == 0 && cDown[i] == 0 && pCarrying[i] == 0) {
        if (OneIn(100)) pTaunter[i] = TruncRnd(0, 100);
        if (pTaunter[i] < kTauntThreshold) pTauntAtt[i] = 0;
        if (pTaunter[i] >= kTauntThreshold && pTauntAtt[i] == 0) pTauntAtt[i] = TruncRnd(1, 5);
        if (pTauntAtt[i] > 0) cTaunt[i] = 1;
    }
    if (matchstate == 2 && pJob[i] != kJobReferee && pJob[i] != kJobInterferer &&
        (winner == i || pTeam[i] == Lookup(pTeam, winner)))
        cTaunt[i] = 1;
    if (pAnim[i] >= kAnimTagSlap && pAnim[i] < kAnimGroundLift) {
        if (OneIn(200)) pTaunter[i] = TruncRnd(0, 300);
        cTaunt[i] = pTaunter[i] >= kApronCallThreshold ? 1 : 0;
    }
}

// README, Known limits: '... gone for by the nearest computer man who may fight him, who
// keeps to him out there whoever else stands in his reach.' Turned to another man in reach
// (the partner waiting on the apron beside him, say), he took the fight back into the ring
// and left the player standing outside again; turning to both at once, one on either side
// of him, he pressed both ways, which cancel, and stood between them for good.
// README, Known limits: '... a player's man who lies out there, or gets in (his steps
// taking him nearer a way into the ring, his push further through the ropes, or over
// them), he lets come back in, striking him no more outside ...' Striking whoever stood
// in reach, the computer man who went back in to wait at the ropes first took the player
// lying beside him, or on his way past, again and again, and the two stayed out there.
// README, Known limits: 'A computer wrestler takes on no man waiting on the apron, whom no
// blow reaches.' By the rules a partner of the other side on the apron in his reach was
// taken on like any man there: the attack scan set the focus on him, which no blow can
// land on (a man on the apron is no target of any kind), and the turn faced him. At the
// second side's corner post of a Tag Team of ten, that side's partners waiting on either
// side of the post, the first side's legal man had one of them in focus every tick, went
// for no other man, and turned to and fro between the two, treading on one spot for up to
// twenty seconds (43 of 60 Tag Teams of ten in the ledger); every roam his getting free
// sent him on the attack scan took back on the tick it was taken, and the last way of its
// ladder came round at the same spot every second and a half.
bool TakesOn(int i, int v) {
    if (!OpponentInReach(i, v) || OnApron(pAnim[v]) || LetBackIn(v)) return false;
    const int kept = KeptToOutside(i);
    return kept == 0 || v == kept;
}

void AttackScan(int i) {
    if (pJob[i] == kJobReferee || matchstate <= 0) return;
    for (int v = 1; v <= no_plays; ++v) {
        if (!TakesOn(i, v)) continue;
        pFoc[i] = v;
        if (pWalkAtt[i] < kWalkCloseIn || pWalkAtt[i] > kWalkAtADistance) pWalkAtt[i] = kWalkStrikingRange;
        int r = TruncRnd(0, cpuIntensity);
        if (pMatchState[i] == 2 && cpuIntensity < kOutRoll) r = TruncRnd(0, kOutRoll);
        attackStanding(i, v, r);
        attackDowned(i, v, r);
    }
    keepsHisPin(i);
}

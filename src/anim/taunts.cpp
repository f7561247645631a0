#include "anim/taunts.h"

#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "platform/random.h"
#include "state/held_weapon.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

constexpr int kTaunts = 5;
constexpr int kWeaponTauntPose = 6;   // on the weapon's first holding frame; taunt 5 the next
constexpr int kBigOvation = 7;

// First and second half of each taunt 1..5 with the microphone, and with a belt (on the
// belt's own offset).
struct HalfFrames {
    int first, second;
};
constexpr HalfFrames kMicFrames[kTaunts + 1] = {{0, 0}, {541, 545}, {544, 544}, {543, 543}, {542, 546}, {536, 536}};
constexpr HalfFrames kBeltFrames[kTaunts + 1] = {{0, 0}, {583, 584}, {573, 574}, {550, 550}, {559, 559}, {585, 585}};

int tauntStyle(int cyc, int n) {
    const int styles[kTaunts + 1] = {0, pSpecial[cyc] == 1 ? pTauntX[cyc] : pTaunt1[cyc], pTaunt2[cyc], pTaunt3[cyc],
                                     pTaunt4[cyc], pTaunt5[cyc]};
    return styles[n];
}

void chooseFromDirections(int cyc) {
    pTauntAtt[cyc] = 1;
    if (cLeft[cyc] == 1) pTauntAtt[cyc] = 2;
    if (cRight[cyc] == 1) pTauntAtt[cyc] = 3;
    if (cUp[cyc] == 1) pTauntAtt[cyc] = 4;
    if (cDown[cyc] == 1) pTauntAtt[cyc] = 5;
}

void chooseFrame(int cyc) {
    const int n = pTauntAtt[cyc];
    if (n < 1 || n > kTaunts) return;
    const bool firstHalf = pLoopTim[cyc] < pTauntSpeed[cyc];
    const int style = tauntStyle(cyc, n);
    int frame = firstHalf ? Lookup(TauntFrameA, style) : Lookup(TauntFrameB, style);
    const int kind = HeldKind(cyc);
    if (kind > 0) frame = Lookup(weapFrame, kind) + kWeaponTauntPose + (n == kTaunts ? 1 : 0);
    if (kind == kWeaponMicrophone) frame = firstHalf ? kMicFrames[n].first : kMicFrames[n].second;
    if (kind >= kFirstBelt && kind <= kLastBelt)
        frame = Lookup(BeltOff, kind) + (firstHalf ? kBeltFrames[n].first : kBeltFrames[n].second);
    pTauntFrame[cyc] = frame;
}

void loopEnd(int cyc) {
    if (pLoopTim[cyc] <= 2 * pTauntSpeed[cyc]) return;
    pLoopTim[cyc] = 0;
    pTauntSpeed[cyc] = TruncRnd(10.0f, 80.0f);
    if (pControl[cyc] == 0) pTauntAtt[cyc] = TruncRnd(1.0f, 5.0f);
    pHeat[cyc] += 1;
    const int kind = HeldKind(cyc);
    // A microphone or a title belt works the crowd twice as hard once the match is on.
    if (kind >= kWeaponMicrophone && kind <= kLastBelt && matchstate > 0) pHeat[cyc] += 1;
}

}  // namespace

void Taunt(int cyc) {
    // An item overhead goes down; a weapon in hand is part of the show.
    if (pCarrying[cyc] > 0) Drop(cyc);
    pLoopTim[cyc] += 1;
    if (pControl[cyc] > 0) chooseFromDirections(cyc);
    chooseFrame(cyc);
    loopEnd(cyc);
    if (cTaunt[cyc] != 1) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
    }
    pFrame[cyc] = pTauntFrame[cyc];
}

void SpecialTaunt(int cyc) {
    Drop(cyc);
    const int style = pTauntX[cyc];
    pFrame[cyc] = pAnimTim[cyc] <= 30 ? Lookup(TauntFrameA, style) : Lookup(TauntFrameB, style);
    if (pAnimTim[cyc] >= kSpecialTauntEnds) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
    }
    if (pAnimTim[cyc] == kSpecialTauntOpens) {
        pSpecial[cyc] = 1;
        pSpecialTim[cyc] = kSpecialBudget;
        Pop(cyc, 2, 1.0f);
        Pop(cyc, kBigOvation, 1.0f);
    }
}

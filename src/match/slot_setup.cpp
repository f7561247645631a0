// Set-up of one play slot: team and job, start place, start state, entrance order, its
// team's apron positions and falls, computer targets, what an appended slot follows,
// the roster's values, costume and weapon, move set, health and pace.
#include "combat/harm.h"
#include "match/match_loop.h"
#include "match/match_start.h"
#include "state/frame_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "platform/random.h"
#include "state/career_state.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

constexpr int kAppended = 2;
// More than anyone keeps: the first condition step caps it at a tenth of health and 5.
constexpr int kSetUpStun = 100;
constexpr int kSpeakerOwnTeamFromRound = 31;
constexpr int kPromoSpeaker = 20;

void startPlace(int i) {
    if (pJob[i] == kJobReferee) {
        wX[i] = Rnd(-150.0f, 150.0f);
        pY[i] = Rnd(175.0f, 200.0f);
        pInside[i] = 1;
        pOut[i] = 1;
        pOutTim[i] = 0;
        return;
    }
    if (optEntrances == 1) {
        wX[i] = pJob[i] == kAppended ? -680.0f : -650.0f;
        pY[i] = 190.0f;
        pInside[i] = 0;
        pOut[i] = 0;
        pOutTim[i] = 500;
        return;
    }
    PlaceWithoutEntrance(i);
}

void startState(int i) {
    pOldX[i] = wX[i];
    pOldY[i] = pY[i];
    pCountSpeed[i] = 80;
    pCrouchFrame[i] = 400;
    pDeadFrame[i] = kLyingFaceUpFrame;
    pBreathe[i] = 150;
    pTBreathe[i] = 80;
    pTauntSpeed[i] = 80;
    SetAreaLimits(i, ArenaArea::Anywhere);
    pReady[i] = 1;
    pAnim[i] = pAnimTim[i] = 0;
    pFriction[i] = pTBFriction[i] = pNowhere[i] = 0;
    pInjured[i] = pBloody[i] = pDazed[i] = pDazeTim[i] = 0;
    pPinning[i] = pPinner[i] = 0;
    pSpecial[i] = pSubmitting[i] = pTapping[i] = 0;
    pHolding[i] = pCarrying[i] = 0;
    pCounting[i] = pCounter[i] = pCount[i] = 0;
    pMatchState[i] = 0;
    pFallsFor[i] = pFallsAgainst[i] = 0;
}

void computerTargets(int i) {
    if (teams == 0) wTX1[i] = Rnd(-190.0f, 190.0f);
    else if (pTeam[i] == 1) wTX1[i] = Rnd(-190.0f, -50.0f);
    else if (pTeam[i] == 2) wTX1[i] = Rnd(50.0f, 190.0f);
    wTX2[i] = wTX1[i] + 10.0f;
    pTY1[i] = Rnd(220.0f, 300.0f);
    pTY2[i] = pTY1[i] + 10.0f;
    pFoc[i] = DrawFirstFocus(i, no_plays);
    pWalkAtt[i] = 0;
    pNowhere[i] = 0;
}

// A manager follows his wrestler out; one without an entrance (the promo speaker
// always) starts in the middle of the ring.
void followClient(int i) {
    const int client = InTable(pTeam, pManaging[i]) ? pManaging[i] : 0;
    pTeam[i] = pTeam[client];
    pEnterPos[i] = pEnterPos[client];
    if (pEnterPos[i] == 0) {
        wX[i] = Rnd(-10.0f, 10.0f);
        pY[i] = Rnd(240.0f, 260.0f);
        pInside[i] = 1;
        pOut[i] = 1;
        pOutTim[i] = 0;
    }
    if (game == 1 && Lookup(stage, playslot) >= kSpeakerOwnTeamFromRound && pChar[i] == kPromoSpeaker) pTeam[i] = 2;
}

struct RosterCopy {
    int* slotField;
    const int* rosterField;
};

const RosterCopy kRosterCopies[] = {
    {attPop, charPop},           {attEnd, charEnd},           {attStr, charStr},
    {attSkl, charSkl},           {attAgl, charAgl},           {attTheme, charTheme},
    {attPitch, charPitch},       {pFriend, charFriend},       {pEnemy, charEnemy},
    {pHeel, charHeel},           {pStandStyle, charStandStyle}, {pRunStyle, charRunStyle},
    {pSpecialStand, charSpecialStand}, {pSpecialRun, charSpecialRun}, {pBeltStyle, charBeltStyle},
    {pPunchStyle, charPunchStyle}, {pKickStyle, charKickStyle}, {pBigStyle, charBigStyle},
    {pStompStyle, charStompStyle}, {pCrushStyle, charCrushStyle}, {pFlyStyle, charFlyStyle},
    {pSplashStyle, charSplashStyle}, {pSellFrameA, charSellFrameA}, {pSellFrameB, charSellFrameB},
    {pPinStyle, charPinStyle},   {pTaunt1, charTaunt1},       {pTaunt2, charTaunt2},
    {pTaunt3, charTaunt3},       {pTaunt4, charTaunt4},       {pTaunt5, charTaunt5},
    {pTauntX, charTauntX},
};

// Set 1 is the ring attire, set 2 what is worn outside the ring, set 3 the referee's
// shirt; in a confrontation everyone wears set 2.
void costume(int i, int c) {
    if (pJob[i] == kJobWrestler) {
        gfxHead[i] = charHead1[c];
        gfxBody[i] = charBody1[c];
        gfxLegs[i] = charLegs1[c];
    } else {
        gfxHead[i] = charHead2[c];
        gfxBody[i] = charBody2[c];
        gfxLegs[i] = charLegs2[c];
    }
    if (pJob[i] == kJobReferee) {
        gfxHead[i] = charHead3[c];
        gfxBody[i] = charBody3[c];
        gfxLegs[i] = charLegs3[c];
    }
    if (matchtype == 0) {
        gfxHead[i] = charHead2[c];
        gfxBody[i] = charBody2[c];
        gfxLegs[i] = charLegs2[c];
    }
}

// Each rule overrides the ones before it; a champion's belt can also put his title at
// stake when titles are defended.
void broughtWeapon(int i, int c) {
    attWeapon[i] = charWeapon[c];
    const bool referee = pJob[i] == kJobReferee;
    const bool defends = pJob[i] == kJobWrestler && matchtype > 0 && optChamps == 1;
    if (referee) attWeapon[i] = 0;
    if (promo > 0 && (i == actor1 || i == actor2)) attWeapon[i] = 3;
    if (referee) return;
    if (c == champTag1 || c == champTag2) {
        attWeapon[i] = 6;
        if (teams > 0 && defends) champLine = 3;
    }
    if (c == champWorld) {
        attWeapon[i] = 4;
        if (teams == 0 && defends) champLine = 1;
    }
    if (c == champInter) {
        attWeapon[i] = 5;
        if (teams == 0 && champLine == 0 && defends) champLine = 2;
    }
}

void copyRoster(int i) {
    const int c = InTable(charName, pChar[i]) ? pChar[i] : 0;
    pName[i] = charName[c];
    for (const RosterCopy& r : kRosterCopies) r.slotField[i] = r.rosterField[c];
    if (pJob[i] == kJobReferee) {
        pTaunt2[i] = 24;
        pTaunt3[i] = 25;
        pTaunt4[i] = 12;
        pTaunt5[i] = 6;
    }
    costume(i, c);
    broughtWeapon(i, c);
}

void healthAndPace(int i) {
    maxHealth = optLength == 0 ? kFullHealth : kFullHealthHighDamage;
    SetUpHealth(i);
    SetStun(i, kSetUpStun);
    pDefSpeed[i] = 1.0f + static_cast<float>(attAgl[i]) / 50.0f;
    pSpeed[i] = pDefSpeed[i];
    pStandFrame[i] = Lookup(Stance, pStandStyle[i]);
    pRunFrame[i] = Lookup(Stance, pRunStyle[i]);
    pTauntFrame[i] = Lookup(TauntFrameA, pTaunt1[i]);
    pHeat[i] = 50;
}

}  // namespace

void PlaceWithoutEntrance(int i) {
    if (teams > 0 && pTeam[i] == 1) {
        wX[i] = Rnd(-190.0f, -50.0f);
        pDir[i] = 0;
    } else if (teams > 0) {
        wX[i] = Rnd(50.0f, 190.0f);
        pDir[i] = 1;
    } else {
        wX[i] = Rnd(-190.0f, 190.0f);
    }
    if (pJob[i] == kAppended) {
        pY[i] = Rnd(410.0f, 450.0f);
        pInside[i] = 0;
    } else {
        pY[i] = Rnd(180.0f, 300.0f);
        pInside[i] = 1;
    }
    pOut[i] = 1;
    pOutTim[i] = 0;
}

void SetUpSlot(int i) {
    const int appendedFrom = no_wrestlers + no_refs + 1;
    if (teams == 0) pTeam[i] = i;
    pJob[i] = i <= no_wrestlers ? kJobWrestler : i < appendedFrom ? kJobReferee : kAppended;
    startPlace(i);
    startState(i);
    pEnterPos[i] = 0;
    if (pJob[i] == kJobWrestler && optEntrances == 1) pEnterPos[i] = ++entranceTurn;
    tmPos1[i] = tmPos2[i] = tmPos3[i] = tmPos4[i] = 0;
    tmFallsFor[i] = tmFallsAgainst[i] = 0;
    computerTargets(i);
    if (pJob[i] == kAppended) followClient(i);
    copyRoster(i);
    HoldStylesToTables(i);
    CopyMoveSet(i);
    healthAndPace(i);
}

// Set-up of one play slot: team and job, start place, start state, entrance order, its
// team's apron positions and falls, computer targets, what an appended slot follows,
// the roster's values, costume and weapon, move set, health and pace.
#include "combat/harm.h"
#include "match/match_loop.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/career_state.h"
#include "state/frame_numbers.h"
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

// The slots after the wrestlers and the referees are appended to a wrestler: they start
// as managers.
constexpr int kAppended = kJobManager;
// More than anyone keeps: the first condition step caps it at a tenth of health and 5.
constexpr int kSetUpStun = 100;
constexpr int kSpeakerOwnTeamFromRound = 31;
constexpr int kPromoSpeaker = 20;

// Wrestlers start 10 clear of the ropes, a team on each side of the ring, and the
// computer's first walk aims into the same band, at the front of the ring; the referee
// starts near the back ropes.
constexpr float kClearOfRopes = 10, kTeamGap = kTeamSideGap;
constexpr float kStartLeft = kRingLeft + kClearOfRopes, kStartRight = kRingRight - kClearOfRopes;
constexpr float kStartBack = kRingBack + kClearOfRopes, kStartFront = kRingFront - kClearOfRopes;
constexpr float kFirstAimBack = kRingBack + 50;
constexpr float kRefereeLeft = kRingLeft + 50, kRefereeRight = kRingRight - 50;
constexpr float kRefereeBack = kRingBack + 5, kRefereeFront = kRingBack + 30;

void startPlace(int i) {
    if (pJob[i] == kJobReferee) {
        wX[i] = Rnd(kRefereeLeft, kRefereeRight);
        pY[i] = Rnd(kRefereeBack, kRefereeFront);
        pInside[i] = 1;
        pOut[i] = 1;
        pOutTim[i] = 0;
        return;
    }
    if (optEntrances == 1) {
        wX[i] = pJob[i] == kAppended ? kBackstageManagerX : kBackstageX;
        pY[i] = kBackstageDepth;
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
    pFriction[i] = pTBFriction[i] = pNowhere[i] = pWaited[i] = pSetOutTo[i] = 0;
    pInjured[i] = pBloody[i] = pDazed[i] = pDazeTim[i] = 0;
    pPinning[i] = pPinner[i] = 0;
    pSpecial[i] = pSubmitting[i] = pTapping[i] = 0;
    pHolding[i] = pCarrying[i] = 0;
    pCounting[i] = pCounter[i] = pCount[i] = 0;
    pMatchState[i] = 0;
    pFallsFor[i] = pFallsAgainst[i] = 0;
}

// README, Known limits: 'Before the bell a referee roams in the ring, in a team match as
// in any other.' By the rules a referee, of neither side, kept the box he last held, the
// last match's, wherever that lay.
void computerTargets(int i) {
    if (teams == 0 || pJob[i] == kJobReferee) wTX1[i] = Rnd(kStartLeft, kStartRight);
    else if (pTeam[i] == 1) wTX1[i] = Rnd(kStartLeft, -kTeamGap);
    else if (pTeam[i] == 2) wTX1[i] = Rnd(kTeamGap, kStartRight);
    wTX2[i] = wTX1[i] + 10.0f;
    pTY1[i] = Rnd(kFirstAimBack, kStartFront);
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

// Whatever his roster entry holds, a referee's taunts with a direction held (left, right,
// up, down) are the referee's own styles.
struct RefereeTaunt {
    int* slotField;
    int taunt;   // the taunt style
};
const RefereeTaunt kRefereeTaunts[] = {{pTaunt2, 24}, {pTaunt3, 25}, {pTaunt4, 12}, {pTaunt5, 6}};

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
    if (promo > 0 && (i == actor1 || i == actor2)) attWeapon[i] = kWeaponMicrophone;
    if (referee) return;
    if (c == champTag1 || c == champTag2) {
        attWeapon[i] = kWeaponTagBelt;
        if (teams > 0 && defends) champLine = kChampTag;
    }
    if (c == champWorld) {
        attWeapon[i] = kWeaponWorldBelt;
        if (teams == 0 && defends) champLine = kChampWorld;
    }
    if (c == champInter) {
        attWeapon[i] = kWeaponHardcoreBelt;
        if (teams == 0 && champLine == kNoTitle && defends) champLine = kChampHardcore;
    }
}

void copyRoster(int i) {
    const int c = InTable(charName, pChar[i]) ? pChar[i] : 0;
    pName[i] = charName[c];
    for (const RosterCopy& r : kRosterCopies) r.slotField[i] = r.rosterField[c];
    if (pJob[i] == kJobReferee)
        for (const RefereeTaunt& t : kRefereeTaunts) t.slotField[i] = t.taunt;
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
        wX[i] = Rnd(kStartLeft, -kTeamGap);
        pDir[i] = 0;
    } else if (teams > 0) {
        wX[i] = Rnd(kTeamGap, kStartRight);
        pDir[i] = 1;
    } else {
        wX[i] = Rnd(kStartLeft, kStartRight);
    }
    if (pJob[i] == kAppended) {
        pY[i] = Rnd(kFrontStripTop, kFrontStripBottom);
        pInside[i] = 0;
    } else {
        pY[i] = Rnd(kStartBack, kStartFront);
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

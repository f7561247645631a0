/*
 * Defines the storage for the roster arrays declared in roster.h and for the champions, career
 * slots, options and key and gamepad bindings, each with its start value. The key and button
 * bindings start from the default_controls entries. EmptyCareerSlot, BigHeadsShown and
 * WrapCharacter are the only functions, and each reads or resets this state.
 */
#include "state/default_controls.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"

int no_chars = 0;
int charlimit = kCharLimit;
int saver = 0;
int loader = 0;

std::string charName[kRosterSize];
int charHead1[kRosterSize], charBody1[kRosterSize], charLegs1[kRosterSize];
int charHead2[kRosterSize], charBody2[kRosterSize], charLegs2[kRosterSize];
int charHead3[kRosterSize], charBody3[kRosterSize], charLegs3[kRosterSize];
int charPop[kRosterSize], charEnd[kRosterSize], charStr[kRosterSize], charSkl[kRosterSize], charAgl[kRosterSize];
int charFriend[kRosterSize], charEnemy[kRosterSize], charManager[kRosterSize];
int charTheme[kRosterSize], charPitch[kRosterSize], charHeel[kRosterSize];
int charRunStyle[kRosterSize], charStandStyle[kRosterSize], charSpecialRun[kRosterSize],
    charSpecialStand[kRosterSize], charBeltStyle[kRosterSize], charWeapon[kRosterSize];
int charPunchStyle[kRosterSize], charKickStyle[kRosterSize], charBigStyle[kRosterSize],
    charStompStyle[kRosterSize], charCrushStyle[kRosterSize], charFlyStyle[kRosterSize],
    charSplashStyle[kRosterSize];
int charSellFrameA[kRosterSize], charSellFrameB[kRosterSize], charPinStyle[kRosterSize];
int charTaunt1[kRosterSize], charTaunt2[kRosterSize], charTaunt3[kRosterSize], charTaunt4[kRosterSize],
    charTaunt5[kRosterSize], charTauntX[kRosterSize];
int charMovSpec[kRosterSize];
int charMovA[kRosterSize], charMovAUp[kRosterSize], charMovADown[kRosterSize], charMovALeft[kRosterSize],
    charMovARight[kRosterSize];
int charMovB[kRosterSize], charMovBUp[kRosterSize], charMovBDown[kRosterSize], charMovBLeft[kRosterSize],
    charMovBRight[kRosterSize];
int charMovC[kRosterSize], charMovCUp[kRosterSize], charMovCDown[kRosterSize], charMovCLeft[kRosterSize],
    charMovCRight[kRosterSize];
int charSubAHead[kRosterSize], charSubBHead[kRosterSize], charSubCHead[kRosterSize];
int charSubALegs[kRosterSize], charSubBLegs[kRosterSize], charSubCLegs[kRosterSize];
int charWin[kRecordSize], charLose[kRecordSize], charDraw[kRecordSize];

// The four titles start held by character numbers 2, 3, 4 and 5.
int champWorld = 2, champInter = 3, champTag1 = 4, champTag2 = 5;
int stage[kCareerSlots + 1], route[kCareerSlots + 1], player[kCareerSlots + 1], score[kCareerSlots + 1];

// A slot number outside 1..kCareerSlots is ignored, so entry 0 of the career arrays is never
// touched. An emptied slot has no player, stands at stage 1 on route 1, and has a score of 0.
void EmptyCareerSlot(int s) {
    if (s < 1 || s > kCareerSlots) return;
    player[s] = 0;
    stage[s] = 1;
    route[s] = 1;
    score[s] = 0;
}
int completed = 0;

int optDifficulty = 2, optLength = 0, optMeters = 1, optBig = 0, optManagers = 1, optInters = 2,
    optTagControl = 1, optBlood = 1;
int keyPunch = kDefaultPunch.key, keyKick = kDefaultKick.key, keyGrab = kDefaultGrab.key, keyPin = kDefaultPin.key,
    keyTaunt = kDefaultTaunt.key, keyPick = kDefaultPick.key;
int buttonPunch = kDefaultPunch.button, buttonKick = kDefaultKick.button, buttonGrab = kDefaultGrab.button,
    buttonPin = kDefaultPin.button, buttonTaunt = kDefaultTaunt.button, buttonPick = kDefaultPick.button;
int optFullscreen = 0;

// The big-heads setting only takes effect once completed is 1. Until then it reads as 0, so
// BigHeadsShown(1) gives 0 while completed is 0.
int BigHeadsShown(int bigHeads) { return completed == 1 ? bigHeads : 0; }

// A number up to no_chars passes unchanged, including no_chars itself. With no_chars 40, character
// 45 gives 45 % 40 = 5, and character 80 gives 0, which is the career final's opponent entry.
int WrapCharacter(int character) {
    if (character <= no_chars) return character;
    return no_chars > 0 ? character % no_chars : 0;
}

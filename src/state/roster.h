// The roster: every wrestler, referee and manager the game can name, as parallel arrays
// indexed by character number 0..100. Entries 1..no_chars are the roster shown on the
// grids; entry 0 is the career final's opponent. The files that hold it are read and
// written by storage/wrestler_file.cpp.
#pragma once

#include <string>

constexpr int kRosterSize = 101;      // character numbers 0..100
constexpr int kRecordSize = 100;      // charWin/charLose/charDraw hold 0..99 only
constexpr int kCharLimit = 63;        // the grid's last cell: the roster never grows past it

extern int no_chars;    // highest character number on the roster
extern int charlimit;   // highest number the editor lets the user create (kCharLimit)
extern int saver;       // the entry Save() writes
extern int loader;      // Load()'s loop variable; no_chars + 1 after a full Load

extern std::string charName[kRosterSize];
extern int charHead1[kRosterSize], charBody1[kRosterSize], charLegs1[kRosterSize];
extern int charHead2[kRosterSize], charBody2[kRosterSize], charLegs2[kRosterSize];
extern int charHead3[kRosterSize], charBody3[kRosterSize], charLegs3[kRosterSize];
extern int charPop[kRosterSize], charEnd[kRosterSize], charStr[kRosterSize], charSkl[kRosterSize],
    charAgl[kRosterSize];
extern int charFriend[kRosterSize], charEnemy[kRosterSize], charManager[kRosterSize];
extern int charTheme[kRosterSize], charPitch[kRosterSize], charHeel[kRosterSize];
extern int charRunStyle[kRosterSize], charStandStyle[kRosterSize], charSpecialRun[kRosterSize],
    charSpecialStand[kRosterSize], charBeltStyle[kRosterSize], charWeapon[kRosterSize];
extern int charPunchStyle[kRosterSize], charKickStyle[kRosterSize], charBigStyle[kRosterSize],
    charStompStyle[kRosterSize], charCrushStyle[kRosterSize], charFlyStyle[kRosterSize],
    charSplashStyle[kRosterSize];
extern int charSellFrameA[kRosterSize], charSellFrameB[kRosterSize], charPinStyle[kRosterSize];
extern int charTaunt1[kRosterSize], charTaunt2[kRosterSize], charTaunt3[kRosterSize],
    charTaunt4[kRosterSize], charTaunt5[kRosterSize], charTauntX[kRosterSize];
extern int charMovSpec[kRosterSize];
extern int charMovA[kRosterSize], charMovAUp[kRosterSize], charMovADown[kRosterSize],
    charMovALeft[kRosterSize], charMovARight[kRosterSize];
extern int charMovB[kRosterSize], charMovBUp[kRosterSize], charMovBDown[kRosterSize],
    charMovBLeft[kRosterSize], charMovBRight[kRosterSize];
extern int charMovC[kRosterSize], charMovCUp[kRosterSize], charMovCDown[kRosterSize],
    charMovCLeft[kRosterSize], charMovCRight[kRosterSize];
extern int charSubAHead[kRosterSize], charSubBHead[kRosterSize], charSubCHead[kRosterSize];
extern int charSubALegs[kRosterSize], charSubBLegs[kRosterSize], charSubCLegs[kRosterSize];
extern int charWin[kRecordSize], charLose[kRecordSize], charDraw[kRecordSize];

// A character number brought into the roster for the match set-up: a number above
// no_chars wraps round as number mod no_chars; with no wrestlers at all (no_chars 0)
// it becomes 0, the one entry that always exists, instead of dividing by zero.
int WrapCharacter(int character);

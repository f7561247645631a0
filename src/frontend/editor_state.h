// The wrestler editor's working copies of one roster entry (written back into the
// roster arrays at `saver` before it is saved), the attribute points, and the copy
// screen's choice.
#pragma once

#include <string>

// The profile page.
extern std::string tempName;
extern int tempHead1, tempBody1, tempLegs1, tempHead2, tempBody2, tempLegs2, tempHead3, tempBody3, tempLegs3;
extern int tempPop, tempEnd, tempStr, tempSkl, tempAgl;
extern int tempFriend, tempEnemy, tempManager, tempTheme, tempPitch;
extern int origPop, origEnd, origStr, origSkl, origAgl;   // the attributes the page opened with
extern int points, pntsSpent;

// The style page.
extern int tempHeel, tempRunStyle, tempStandStyle, tempSpecialRun, tempSpecialStand, tempBeltStyle, tempWeapon;
extern int tempPunchStyle, tempKickStyle, tempBigStyle, tempStompStyle, tempCrushStyle, tempFlyStyle,
    tempSplashStyle;
extern int tempSellFrameA, tempSellFrameB, tempPinStyle;
extern int tempTaunt1, tempTaunt2, tempTaunt3, tempTaunt4, tempTaunt5, tempTauntX;
extern int tempMovSpec;
extern int tempMovA, tempMovAUp, tempMovADown, tempMovALeft, tempMovARight;
extern int tempMovB, tempMovBUp, tempMovBDown, tempMovBLeft, tempMovBRight;
extern int tempMovC, tempMovCUp, tempMovCDown, tempMovCLeft, tempMovCRight;
extern int tempSubAHead, tempSubBHead, tempSubCHead, tempSubALegs, tempSubBLegs, tempSubCLegs;

// The highest theme pitch the profile page and the theme preview take.
constexpr int kPitchHi = 24000;

// The copy screen: the entries chosen as source and target, 0 = none.
extern int copysource, copytarget;

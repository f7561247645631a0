/*
 * Defines the editor's working-copy globals. editor_fields.cpp holds their addresses in its tables
 * and moves them to and from the roster through those tables.
 */
#include "frontend/editor_state.h"

std::string tempName;
int tempHead1, tempBody1, tempLegs1, tempHead2, tempBody2, tempLegs2, tempHead3, tempBody3, tempLegs3;
int tempPop, tempEnd, tempStr, tempSkl, tempAgl;
int tempFriend, tempEnemy, tempManager, tempTheme, tempPitch;
int origPop, origEnd, origStr, origSkl, origAgl;
int points, pntsSpent;

int tempHeel, tempRunStyle, tempStandStyle, tempSpecialRun, tempSpecialStand, tempBeltStyle, tempWeapon;
int tempPunchStyle, tempKickStyle, tempBigStyle, tempStompStyle, tempCrushStyle, tempFlyStyle, tempSplashStyle;
int tempSellFrameA, tempSellFrameB, tempPinStyle;
int tempTaunt1, tempTaunt2, tempTaunt3, tempTaunt4, tempTaunt5, tempTauntX;
int tempMovSpec;
int tempMovA, tempMovAUp, tempMovADown, tempMovALeft, tempMovARight;
int tempMovB, tempMovBUp, tempMovBDown, tempMovBLeft, tempMovBRight;
int tempMovC, tempMovCUp, tempMovCDown, tempMovCLeft, tempMovCRight;
int tempSubAHead, tempSubBHead, tempSubCHead, tempSubALegs, tempSubBLegs, tempSubCLegs;

// 0 means no entry chosen. The other ints here start at zero because they are namespace-scope
// variables.
int copysource = 0, copytarget = 0;

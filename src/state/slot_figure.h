// Per-slot state, first group: who is in the slot, where it stands and moves, the sprite
// composed for it this tick, and its animation. One array per field, indexed by play
// slot 0..30 (slot_count.h); all zero when the program starts.
#pragma once

#include <string>

#include "platform/display.h"
#include "state/slot_count.h"

// ---- identity and job ----------------------------------------------------------------
extern int pChar[kSlotEntries];          // roster entry (character number 0..100)
extern std::string pName[kSlotEntries];  // display name, from charName
extern std::string pTag[kSlotEntries];   // text over the head this frame
extern int pJob[kSlotEntries];           // 0 wrestler, 1 referee, 2 manager, 3 interferer
constexpr int kJobWrestler = 0, kJobReferee = 1, kJobManager = 2, kJobInterferer = 3;
extern int pControl[kSlotEntries];       // a ControlMethod
enum ControlMethod : int { kComputerControl = 0, kKeyboardControl = 1, kPadControl = 2, kKeysAndPadControl = 3 };
extern int pHeel[kSlotEntries];          // 1: heel head cells, boos instead of cheers
extern int pFriend[kSlotEntries];        // character numbers, 0 none
extern int pEnemy[kSlotEntries];
extern int pManager[kSlotEntries];
extern int pManaging[kSlotEntries];      // on a manager: the wrestler slot it accompanies
extern int pInterfereTim[kSlotEntries];  // on an interferer: the match clock's minute it comes out
extern int pInterfereSec[kSlotEntries];  // and the second

// ---- position, facing and movement ----------------------------------------------------
extern float wX[kSlotEntries];           // world x of the feet
extern float pX[kSlotEntries];           // screen x of the feet: cam + wX
extern float pY[kSlotEntries];           // depth of the feet, also their screen y
extern int pZ[kSlotEntries];             // drawing layer and hit-test depth line
extern float pOldX[kSlotEntries];        // position before this tick's movement
extern float pOldY[kSlotEntries];
extern int pDir[kSlotEntries];           // 0 faces +x, 1 faces -x (drawn mirrored)
extern int pFallDir[kSlotEntries];       // direction a struck slot is knocked
extern int pInside[kSlotEntries];        // 1 inside the ring
extern float pInitX[kSlotEntries];       // the attacker's position when a move started
extern float pInitY[kSlotEntries];
extern int pInitZ[kSlotEntries];
extern int pInitDir[kSlotEntries];
extern int pGround[kSlotEntries];        // landing depth of a dive
extern float pSpeed[kSlotEntries];       // walking speed this tick
extern float pDefSpeed[kSlotEntries];    // normal walking speed: 1 + attAgl / 50
extern int pFriction[kSlotEntries];      // rope push counter
extern int pTBFriction[kSlotEntries];    // turnbuckle push counter

// ---- sprite composition ------------------------------------------------------------------
extern int gfxHead[kSlotEntries];        // image numbers of the costume worn this match
extern int gfxBody[kSlotEntries];
extern int gfxLegs[kSlotEntries];
extern plat::Image pHead[kSlotEntries];  // the three strips loaded for them
extern plat::Image pBody[kSlotEntries];
extern plat::Image pLegs[kSlotEntries];
extern int pHeadF[kSlotEntries];         // head cell 0..51 drawn this tick
extern float pHeadX[kSlotEntries];
extern float pHeadY[kSlotEntries];
extern int pHeadZ[kSlotEntries];
extern int pBodyF[kSlotEntries];
extern float pBodyX[kSlotEntries];
extern float pBodyY[kSlotEntries];
extern int pBodyZ[kSlotEntries];
extern int pLegsF[kSlotEntries];         // 44: no legs
extern float pLegsX[kSlotEntries];
extern float pLegsY[kSlotEntries];
extern int pLegsZ[kSlotEntries];
extern int pTalkHead[kSlotEntries];      // the face a talking frame shows, 0 or 1

// ---- animation ------------------------------------------------------------------------------
extern int pAnim[kSlotEntries];          // animation number
extern int pAnimTim[kSlotEntries];       // ticks since the animation started
extern int pLoopTim[kSlotEntries];       // cycle counter of looping poses
extern int pFrame[kSlotEntries];         // frame shown this tick, 0..1100
extern int pReady[kSlotEntries];         // 1: free to start a new action
extern int pOldFrame[kSlotEntries];      // freeze guard
extern int pStatue[kSlotEntries];
extern int pBreathe[kSlotEntries];       // standing breath length, 20..150
extern int pTBreathe[kSlotEntries];      // the breath length it moves towards
extern int pStandFrame[kSlotEntries];    // first frame of the standing pose
extern int pRunFrame[kSlotEntries];      // first frame of the walk cycle
extern int pCrouchFrame[kSlotEntries];
extern int pDeadFrame[kSlotEntries];     // kLyingFaceUpFrame or kLyingFaceDownFrame
extern int pTauntFrame[kSlotEntries];
extern int pTauntSpeed[kSlotEntries];    // half a taunt loop
extern int pPinFrame[kSlotEntries];
extern int pPinnedFrame[kSlotEntries];
extern int pKickoutFrame[kSlotEntries];

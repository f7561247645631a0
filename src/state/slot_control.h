// Per-slot state, third group: the twelve command flags filled every tick, the computer's
// steering timers, the move set and the style numbers copied from the roster, what a
// computer-driven slot is after, and the limits of the area the slot is in.
#pragma once

#include "state/arena_geometry.h"
#include "state/slot_count.h"

// ---- command flags: 1 = pressed this tick -------------------------------------------------
extern int cUp[kSlotEntries], cDown[kSlotEntries], cLeft[kSlotEntries], cRight[kSlotEntries];
extern int cPunch[kSlotEntries], cKick[kSlotEntries], cBig[kSlotEntries], cGrab[kSlotEntries];
extern int cPin[kSlotEntries], cPick[kSlotEntries], cBurn[kSlotEntries], cTaunt[kSlotEntries];
// A computer's press of one arrow holds the opposite one off (match/ai/presses.h).
extern int cUpTim[kSlotEntries], cDownTim[kSlotEntries], cLeftTim[kSlotEntries], cRightTim[kSlotEntries];

// ---- move set: move ids, 0 = no move --------------------------------------------------------
extern int movSpec[kSlotEntries];
extern int movA[kSlotEntries], movAUp[kSlotEntries], movADown[kSlotEntries], movALeft[kSlotEntries],
    movARight[kSlotEntries];
extern int movB[kSlotEntries], movBUp[kSlotEntries], movBDown[kSlotEntries], movBLeft[kSlotEntries],
    movBRight[kSlotEntries];
extern int movC[kSlotEntries], movCUp[kSlotEntries], movCDown[kSlotEntries], movCLeft[kSlotEntries],
    movCRight[kSlotEntries];
extern int subAHead[kSlotEntries], subBHead[kSlotEntries], subCHead[kSlotEntries];
extern int subALegs[kSlotEntries], subBLegs[kSlotEntries], subCLegs[kSlotEntries];

// ---- style numbers (indexes of the style tables) ---------------------------------------------
extern int pStandStyle[kSlotEntries], pRunStyle[kSlotEntries], pSpecialStand[kSlotEntries],
    pSpecialRun[kSlotEntries];
extern int pBeltStyle[kSlotEntries];
extern int pPunchStyle[kSlotEntries], pKickStyle[kSlotEntries], pBigStyle[kSlotEntries],
    pFlyStyle[kSlotEntries], pStompStyle[kSlotEntries], pCrushStyle[kSlotEntries],
    pSplashStyle[kSlotEntries];
extern int pTaunt1[kSlotEntries], pTaunt2[kSlotEntries], pTaunt3[kSlotEntries], pTaunt4[kSlotEntries],
    pTaunt5[kSlotEntries], pTauntX[kSlotEntries];
extern int pSellFrameA[kSlotEntries], pSellFrameB[kSlotEntries];   // frame numbers
extern int pPinStyle[kSlotEntries];                                 // own pin frame

// ---- computer control ------------------------------------------------------------------------
// Why a computer slot heads for a corner post: to fly off it at his man, or to knock off a
// man who sits on it (match/ai/perched_man.h).
enum ClimbAim : int { kNoClimb = 0, kClimbToFly = 1, kClimbToKnockOff = 2 };
extern int pWalkAtt[kSlotEntries];       // a WalkAttitude (walk_attitudes.h), deciding the target box
extern int pFoc[kSlotEntries];           // the slot it goes for
extern int pItemFoc[kSlotEntries];       // item slot it walks to (attitude 8)
extern int pWeapFoc[kSlotEntries];       // weapon slot it walks to (attitude 9)
extern float wTX1[kSlotEntries], wTX2[kSlotEntries];   // target box, world x
extern float pTY1[kSlotEntries], pTY2[kSlotEntries];   // target box, depth
extern int pSatisfied[kSlotEntries];     // ticks to stay put after reaching the box
extern int pNowhere[kSlotEntries];       // stuck counter
extern int pTauntAtt[kSlotEntries];      // which taunt plays, 1..5
extern int pTaunter[kSlotEntries];       // the computer's taunt roll
extern int pClimbAim[kSlotEntries];      // a ClimbAim: heading for a corner post to climb it, or not
extern int pDetour[kSlotEntries];        // ticks left of a stuck slot's way round, kept from the special state
extern int pChased[kSlotEntries];        // the man (or the fall) it closes in on, while it does
extern float pNearest[kSlotEntries];     // how near to having that man in reach it has come, in steps across
extern int pNoNearer[kSlotEntries];      // its free ticks since it last came nearer
extern int pStoodOut[kSlotEntries];      // a player's man's ticks out of the ring on his feet (match/ai/man_outside.h)
// A player's man outside (match/ai/man_outside.h): the nearest his steps have brought him
// to a way into the ring since he was last let back in (as last counted while he is not),
// his ticks since a step or a push of his last got him further in, and his ticks since
// the computer chose to go out to him (0 while it has not); the furthest his push through
// the ropes has got out there, his ticks since he was first let back in (0 while he has
// not been), and his ticks back in the ring since he last stood outside.
extern float pWayIn[kSlotEntries];
extern int pNoNearerIn[kSlotEntries];
extern int pGoneOutFor[kSlotEntries];
extern int pPushedIn[kSlotEntries];
extern int pLetBackFor[kSlotEntries];
extern int pBackInFor[kSlotEntries];
extern int pWaited[kSlotEntries];        // ticks waited level with his man for his blow (match/ai/way_out.h)
extern int pSetOutTo[kSlotEntries];      // a computer referee's man lying outside, whom he goes on to look at (match/ai/computer_referee.h)
// Getting free (match/ai/getting_free.h): where a slot's stay on one spot began, his
// walking ticks there since, and the way out a computer slot that got nowhere takes.
extern float pStayX[kSlotEntries], pStayY[kSlotEntries];
extern int pStayed[kSlotEntries];
extern int pGetFree[kSlotEntries];       // a GetFreeWay
extern float pWayX[kSlotEntries], pWayY[kSlotEntries];   // a route's next turn, or where a slip or a roam began
extern int pWayTim[kSlotEntries];        // ticks before a route is searched again
// The ways out, the one after the other: his target given up for a roam, a route over the
// free floor, then the boxes of the men and items round him let him through until he
// stands clear; slipped clear but no further on, he is held by the boxes again and the
// next way is the chase given up.
enum GetFreeWay : int { kWayNone = 0, kWayRoute = 1, kWaySlip = 2, kWaySlipped = 3, kWayRoamed = 4 };

extern int cpuIntensity;                 // aggression divisor, lower attacks more
extern int cpuAware;                     // reach in x within which it turns and attacks
extern int no_atts;                      // attitudes drawn at random: 0..no_atts - 1

// ---- movement limits of the slot's area ----------------------------------------------------
extern int lLeft[kSlotEntries], lRight[kSlotEntries], lTop[kSlotEntries], lBot[kSlotEntries];

enum class ArenaArea { Anywhere, Ring, FloorFront, FloorLeft, FloorRight };
struct AreaLimits {
    int left, right, top, bottom;
};
// Anywhere is what the match set-up gives every slot. LimitsOf gives them as they stand in
// a match.
inline constexpr AreaLimits kAreaLimits[] = {
    {kFloorLeft, kFloorRight, kFloorBack, kFloorFront},
    {kRingLeft, kRingRight, kRingBack, kRingFront},
    {kFloorLeft, kFloorRight, kFrontFloorTop, kFloorFront},
    {kFloorLeft, -kSideFloorEdge, kSideFloorBack, kFloorFront},
    {kSideFloorEdge, kFloorRight, kSideFloorBack, kFloorFront},
};
// The limits of a part of the arena in this match: while the arena has its railing row,
// the side floors end at the row's front edge.
AreaLimits LimitsOf(ArenaArea area);
void SetAreaLimits(int slot, ArenaArea area);

// The computer's first target at match set-up: another slot drawn from 1..plays - 1.
// When that range holds no slot but the drawing one, the only other participant is taken
// (0 when there is none), so the draw always ends.
int DrawFirstFocus(int slot, int plays);

// The move set of the slot's character (pChar) as move ids. A roster value outside its
// slot table gives move id 0, no move.
void CopyMoveSet(int slot);

// cpuIntensity and cpuAware for a computer level 0..4 (a level outside is held in range).
void SetCpuLevel(int difficulty);

// Every animation number a slot's pAnim can hold, in one place; a move plays under its
// move's number, which has its home in state/move_numbers.h. The animation chain, the
// match's action starts, the computer's decisions and the move cards all test and set
// these; nothing declares its own copy. Ranges are half-open only where the name says so
// (kFirst.../kLast... are both inside).
#pragma once

#include "state/move_numbers.h"

// Free to act.
constexpr int kAnimStanding = 0;
constexpr int kAnimWalking = 1;

// Standing strikes.
constexpr int kAnimPunch = 10;
constexpr int kAnimKick = 11;
constexpr int kAnimBigAttack = 12;
constexpr int kAnimChairShot = 18;

// Ground strikes and weapon swings.
constexpr int kAnimStomp = 13;
constexpr int kAnimCrush = 14;
constexpr int kAnimWeaponSwing = 15;
constexpr int kAnimWeaponBlowDown = 16;

// Selling, falling, lying and rising.
constexpr int kAnimSellA = 20;
constexpr int kAnimSellB = 21;
constexpr int kAnimHurtOnGround = 22;
constexpr int kAnimFall = 24;
constexpr int kAnimLying = 25;
constexpr int kAnimGetUp = 26;
constexpr int kAnimRiseAfterHold = 27;
// Hurt by a blow or falling: at his own turn a man in one of these lets go of every man
// he pins, counts for, grapples or holds, and is let go by whoever holds him.
constexpr bool SellingOrFalling(int anim) {
    return anim == kAnimSellA || anim == kAnimSellB || anim == kAnimHurtOnGround || anim == kAnimFall;
}

// Pins and the referee.
constexpr int kAnimPinning = 40;
constexpr int kAnimPinned = 41;
constexpr int kAnimPinRise = 42;
constexpr int kAnimKickOut = 43;
constexpr int kAnimRefKneel = 44;
constexpr int kAnimRefCount = 45;
constexpr int kAnimRefStopCount = 46;
constexpr int kAnimRefDecision = 47;
constexpr int kAnimRefHoldCheck = 48;
constexpr int kAnimRefDownCheck = 49;

// Items and weapons in hand.
constexpr int kAnimPickUp = 50;
constexpr int kAnimPutItemDown = 51;
constexpr int kAnimSetAlight = 52;
constexpr int kAnimWeaponReady = 53;
constexpr int kAnimPutWeaponDown = 54;
constexpr int kAnimSetItemUp = 55;

// Taunts and the entrance.
constexpr int kAnimTaunt = 60;
constexpr int kAnimSpecialTaunt = 61;
constexpr int kAnimEntrance = 62;

// The grapple: grab, lock-up, ground grapple, break-off and the held guard.
constexpr int kAnimGrab = 70;
constexpr int kAnimLockUp = 71;
constexpr int kAnimLockedUp = 72;
constexpr int kFirstAnimGroundGrapple = 73, kLastAnimGroundGrapple = 77;
constexpr int kAnimReachDown = 73;   // to a downed opponent, the first of the ground grapple
constexpr int kAnimHoldingHead = 74, kAnimHeldByHead = 75;   // the grip at the head: holder, held
constexpr int kAnimHoldingLegs = 76, kAnimHeldByLegs = 77;   // the grip at the legs
constexpr int kAnimBreakOff = 80;
constexpr int kAnimGroundBreakOff = 81;
constexpr int kAnimHeld = 99;

// Move scripts and holds play under their move's number (state/move_numbers.h); these are
// the runs of them.
constexpr int kFirstAnimThrow = kMoveThrowBehind, kLastAnimThrow = kMoveThrowForward;
constexpr int kFirstAnimStandingMove = kMoveThrowBehind, kLastAnimStandingMove = kMoveBackBodyDrop;
constexpr int kFirstAnimSpecialMove = kMoveStunner, kLastAnimSpecialMove = kMoveCutieSpecial;
constexpr int kFirstAnimStandingHold = kMoveChokeHold, kLastAnimStandingHold = kMoveBearHug;
constexpr int kAnimGroundLift = 400;
constexpr int kFirstAnimGroundHold = kMoveLowCamelClutch, kLastAnimGroundHold = kMoveHeelSmash;
constexpr int kFirstAnimLegHold = kMoveAnkleLock;   // the holds before it are taken at the head

// Around the ring: rope crossings, turnbuckles, the perch and the flights.
constexpr int kAnimFrontIn = 330, kAnimFrontOut = 331;
constexpr int kAnimRightIn = 332, kAnimRightOut = 333;
constexpr int kAnimLeftIn = 334, kAnimLeftOut = 335;
constexpr int kFirstAnimClimb = 336, kLastAnimClimb = 343;
// Up and down each corner post: back right, back left, front right, front left.
constexpr int kAnimUpBackRight = 336, kAnimDownBackRight = 337;
constexpr int kAnimUpBackLeft = 338, kAnimDownBackLeft = 339;
constexpr int kAnimUpFrontRight = 340, kAnimDownFrontRight = 341;
constexpr int kAnimUpFrontLeft = 342, kAnimDownFrontLeft = 343;
constexpr int kAnimPerch = 350;
constexpr int kAnimFlyingAttack = 351;
constexpr int kFirstAnimDive = 352, kLastAnimDive = 357;
constexpr int kAnimFlyingLanding = 352;
constexpr int kAnimWeaponDive = 353;
constexpr int kAnimSplash = 354;
constexpr int kAnimWeaponSplash = 355;
constexpr int kAnimSplashLanding = 356;
constexpr int kAnimChairDive = 357;

// The tag team's apron: the tag slap and the apron states of both corners.
constexpr int kAnimTagSlap = 360;
constexpr int kFirstAnimApron = 361, kLastAnimApron = 396;
constexpr bool OnApron(int anim) { return anim >= kFirstAnimApron && anim <= kLastAnimApron; }
// Each apron position's four states follow its first number in this order.
constexpr int kApronGoOut = 0, kApronWait = 1, kApronTakeTag = 2, kApronClimbIn = 3;

// Every move's number, in one place. A move's number is its move id (what a slot table
// gives, what the catalogue names) and the animation number it plays under (pAnim), so a
// card, a hold row, the catalogue's name table and its slot tables all use these names.
// Runs of consecutive numbers matter: a slot table's run counts up from its first move.
#pragma once

enum MoveNumber : int {
    // The throws from the lock-up, the four directions every wrestler has. They have no name in
    // the catalogue: no slot table offers them.
    kMoveThrowBehind = 100, kMoveThrowUp = 101, kMoveThrowDown = 102, kMoveThrowForward = 103,
    // Grapple moves of the lock-up.
    kMoveBodySlam = 104, kMoveFallingBodySlam = 105, kMoveShoulderBreaker = 106, kMoveVerticalSuplex = 107,
    kMoveSnapSuplex = 108, kMoveBrainbuster = 109, kMoveFrontSuplex = 110,
    kMoveOverheadBellyToBellySuplex = 111, kMoveDdt = 112, kMovePiledriver = 113,
    kMoveBellyToBackInvertedSlam = 114, kMoveStandingPowerbomb = 115, kMoveSittingPowerbomb = 116,
    kMovePressSlam = 117, kMoveGorillaPressSlam = 118, kMoveBackBreaker = 119, kMoveBellyToBellySlam = 120,
    kMoveFrankensteiner = 121, kMoveGermanSuplex = 122, kMoveScoopSlam = 123, kMoveBodyPress = 124,
    kMoveSpear = 125, kMoveSpinebuster = 126, kMoveSquattingPowerbomb = 127, kMoveNorthernLightsSuplex = 128,
    kMoveFlapjack = 129, kMoveBulldog = 130, kMoveNeckbreaker = 131, kMoveSwingingNeckbreaker = 132,
    kMovePowerjack = 133, kMoveDragonScrew = 134, kMoveLegTakedown = 135, kMoveEnziguri = 136,
    kMoveSideBackbreaker = 137, kMoveSidewalkSlam = 138, kMoveGutwrench = 139,
    kMoveSuperShoulderBreaker = 140, kMoveCanadianBackbreaker = 141, kMoveSnapmare = 142,
    kMoveStepThroughNeckbreaker = 143, kMoveFallingReverseDdt = 144, kMoveInvertedKestrova = 145,
    kMoveTornadoDdt = 146, kMoveReverseSuplex = 147, kMoveRussianLegsweep = 148, kMoveBackBodyDrop = 149,
    // Special and heavy moves.
    kMoveStunner = 250, kMoveSittingFrontSuplex = 251, kMoveBellyToBellyBrainbuster = 252,
    kMovePullDriver = 253, kMoveDoubleUnderhookFacebuster = 254, kMoveDoubleUnderhookDdt = 255,
    kMoveSuperPressSlam = 256, kMoveBurningHammer = 257, kMoveKickInDdt = 258, kMoveSamboSuplex = 259,
    kMoveQuenlitDriver = 260, kMoveTombstone = 261, kMoveOlympicSlam = 262, kMoveTornadoDrop = 263,
    kMoveGermanBrainbuster = 264, kMoveSuplexKestrova = 265, kMoveChokeslam = 266,
    kMoveKneelingChokeslam = 267, kMoveHumanWhip = 268, kMoveMoonsault = 269, kMoveFrogSplash = 270,
    kMoveThunderFirePowerbomb = 271, kMoveFacebuster = 272, kMoveTwistingCutter = 273,
    kMoveSitoutSideKestrova = 274, kMoveInvertedStunner = 275, kMoveReverseRussianLegsweep = 276,
    kMoveLegDrop = 277, kMoveJackknifePowerbomb = 278, kMoveLowBlow = 279, kMoveFlatliner = 280,
    kMoveDeathValleyBomb = 281, kMoveCutieSpecial = 282,
    // Holds from the lock-up.
    kMoveChokeHold = 300, kMoveViciousChokeHold = 301, kMoveHeadbutts = 302, kMoveViciousSleeperHold = 303,
    kMoveSleeperHold = 304, kMoveBearHug = 305,
    // Holds on a downed man, at the head.
    kMoveLowCamelClutch = 401, kMoveMightyHeadSmash = 402, kMoveHeadlock = 403, kMoveViciousHeadlock = 404,
    kMoveVerticalArmWrench = 405, kMoveGroundViciousChokeHold = 406, kMoveHeadSmash = 407,
    kMoveKneelingCamelClutch = 408, kMoveCrossface = 409, kMoveGroundChokeHold = 410, kMoveLegScissors = 411,
    kMoveLyingHeadlock = 412, kMoveDragonSleeper = 413, kMoveHorizontalArmWrench = 414, kMoveKneeToFace = 415,
    kMoveHeadbutt = 416, kMoveBackTorture = 417, kMoveFrontFacelock = 418, kMoveShoulderHold = 419,
    kMoveInvertedFacelock = 420,
    // Holds on a downed man, at the legs.
    kMoveAnkleLock = 425, kMoveFigure4Leglock = 426, kMoveVerticalLegWrench = 427, kMoveBostonCrab = 428,
    kMoveElevatedBostonCrab = 429, kMoveStandingBostonCrab = 430, kMoveThighStrain = 431,
    kMoveScorpionLock = 432, kMoveMexicanSurfboard = 433, kMoveHorizontalLegWrench = 434, kMoveKneeHold = 435,
    kMoveKneeSmash = 436, kMoveHeelSmash = 437,
    // From the grip at the legs.
    kMoveSlingshot = 500,
};

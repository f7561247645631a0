// Frame numbers that more than one part of the game names: the markers a table cell uses
// for a slot's own frames or for a value it leaves alone, the lying frames, and the
// ranges a wrestler's frames are chosen from.
#pragma once

// A cell of a pose or path table that stands for the slot's own standing or crouching
// frame (pStandFrame, pCrouchFrame) instead of a fixed frame.
constexpr int kOwnStandFrame = -30001;
constexpr int kOwnCrouchFrame = -30002;
// The same for the two frames of the slot's first taunt, and for the two frames of its
// flying style (a dive's) and of its splash style.
constexpr int kOwnTauntFrameA = -30003, kOwnTauntFrameB = -30004;
constexpr int kOwnFlyFrameA = -30005, kOwnFlyFrameB = -30006;
constexpr int kOwnSplashFrameA = -30007, kOwnSplashFrameB = -30008;
// The same for his breath frame: the stand frame with the chest up, this far on from it.
constexpr int kOwnBreathFrame = -30009;
constexpr int kBreathFrameOffset = 3;
// The same for a frame counted on from the slot's run frame or from the frame he lies on
// (pDeadFrame), or for pose n of the group of the weapon in its hand: each a run of
// kOwnRun cells.
constexpr int kOwnRun = 100;
constexpr int kOwnRunFrames = -30200, kOwnWeaponPoses = -30300, kOwnLyingFrames = -30400;
constexpr int OwnRunFrame(int n) { return kOwnRunFrames + n; }
constexpr int OwnWeaponPose(int n) { return kOwnWeaponPoses + n; }
constexpr int OwnLyingFrame(int n) { return kOwnLyingFrames + n; }

// A cell of a table that the row leaves as it was (a frame, a place, a layer, a facing).
constexpr int kKeep = -30000;

// Flat on the back and face down: the frames every fall ends on.
constexpr int kLyingFaceUpFrame = 370, kLyingFaceDownFrame = 375;

// The frames a wrestler's style picks its sells and its pin from, and the crouches a
// rise or a new action draws from (low, crouched, ..., hands up).
constexpr int kFirstSellFrame = 300, kLastSellFrame = 318;
constexpr int kFirstPinFrame = 479, kLastPinFrame = 486;
constexpr int kFirstCrouchFrame = 400, kLastCrouchFrame = 404;

// Frame numbers that more than one part of the game names: the markers a table cell uses
// for a slot's own frames or for a value it leaves alone, the lying frames, and the
// ranges a wrestler's frames are chosen from.
#pragma once

// A cell of a pose or path table that stands for the slot's own standing or crouching
// frame (pStandFrame, pCrouchFrame) instead of a fixed frame.
constexpr int kOwnStandFrame = -30001;
constexpr int kOwnCrouchFrame = -30002;

// A cell of a table that the row leaves as it was (a frame, a place, a layer, a facing).
constexpr int kKeep = -30000;

// Flat on the back and face down: the frames every fall ends on.
constexpr int kLyingFaceUpFrame = 370, kLyingFaceDownFrame = 375;

// The frames a wrestler's style picks its sells and its pin from, and the crouches a
// rise or a new action draws from (low, crouched, ..., hands up).
constexpr int kFirstSellFrame = 300, kLastSellFrame = 318;
constexpr int kFirstPinFrame = 479, kLastPinFrame = 486;
constexpr int kFirstCrouchFrame = 400, kLastCrouchFrame = 404;

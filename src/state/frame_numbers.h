// Frame numbers that more than one part of the game names: the ranges the roster's
// frame choices are held to, and the markers a table cell uses for a slot's own frames.
#pragma once

// A cell of a pose or path table that stands for the slot's own standing or crouching
// frame (pStandFrame, pCrouchFrame) instead of a fixed frame.
constexpr int kOwnStandFrame = -30001;
constexpr int kOwnCrouchFrame = -30002;

// A cell of a table that the row leaves as it was (a frame, a place, a layer, a facing).
constexpr int kKeep = -30000;

// Flat on the back and face down: the frames every fall ends on.
constexpr int kLyingFaceUpFrame = 370, kLyingFaceDownFrame = 375;

// The frames a wrestler's style may pick from.
constexpr int kFirstSellFrame = 300, kLastSellFrame = 318;   // selling a blow
constexpr int kFirstPinFrame = 479, kLastPinFrame = 486;     // pinning
constexpr int kFirstCrouchFrame = 400, kLastCrouchFrame = 404;   // crouching, low to hands up

// A pose that changes with an animation's tick counter, as a table: each row applies
// from its first tick on and replaces the row before it. Rows may name the slot's own
// stand or crouch pose instead of a fixed frame.
#pragma once

#include <span>

#include "state/frame_numbers.h"

struct FrameStage {
    int from;    // first tick of the row
    int frame;   // frame number, or kOwnStandFrame / kOwnCrouchFrame
};

// The frame a table cell names for slot cyc: its own standing or crouching frame for
// the markers, else the cell's frame.
int OwnFrame(int cyc, int frame);

// Sets pFrame[cyc] from the last row whose first tick is not after tick t; before the
// first row the frame is left as it was.
void StageFrame(std::span<const FrameStage> stages, int t, int cyc);

// One step of a slot's walk, as the walk takes it (action_starts.cpp): x at his speed and
// depth at half of it, the ring being seen at a slant. The computer's steering asks it
// here rather than working it out again.
#pragma once

#include "state/slot_figure.h"

struct WalkStep {
    float x, depth;
};
inline WalkStep WalkStepOf(int i) { return {pSpeed[i], pSpeed[i] / 2.0f}; }

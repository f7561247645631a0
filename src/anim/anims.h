// The animation step of one play slot, run once per tick for every slot by the match
// loop (and by the style editor's preview for its figure).
#pragma once

#include <span>

#include "stepping/anim_chain.h"

// Adds 1 to pAnimTim[cyc], walks the slot through the animation blocks in their fixed
// order (anim_chain.h), then always hands it to Moves, MovesSpec and Moves_Ground, in
// that order. Afterwards pFrame[cyc] holds the frame to compose.
void Anims(int cyc);

// The step's blocks in chain order (without the three move routines).
std::span<const AnimBlock> AnimChain();

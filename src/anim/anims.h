// The animation step: one tick of a play slot's animation.
#pragma once

// Adds 1 to the slot's animation counter, runs the block of its current animation
// (which sets pFrame and may move the slot, change pAnim and make it ready), then hands
// the slot to the three move routines.
void Anims(int cyc);

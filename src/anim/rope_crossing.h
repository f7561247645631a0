// Crossing the ropes between the mat and the floor, at the front edge or a side, in
// or out: a fixed path by ticks that ends with the wrestler standing on the far side,
// free to act. These set position, layer and inside flag themselves: the match does not
// check the ring zones while they run.
#pragma once

#include "state/anim_numbers.h"

// The block of each crossing 330 to 335.
void RopeCrossing(int cyc);
// How many ticks crossing anim takes, up to his standing free on the far side; 0 for
// any other number.
int CrossingTicks(int anim);

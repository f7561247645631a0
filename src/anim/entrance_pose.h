// The entrance pose: what a participant does at the entrance when his turn to come out
// comes, before he walks to the ring under the match's control.
#pragma once

#include "state/anim_numbers.h"

constexpr int kEntranceEnd = 86;   // the tick on which the entrant is free to walk

// Holds the entrant at the entrance (a wrestler a little nearer the crowd than anyone
// else) and poses him: a step out, a pause, then his first taunt, or a show of the
// weapon he brings.
void EntrancePose(int cyc);

// The six standing holds (300 to 305) of the lock-up: choke holds, head butts, sleepers
// and the bear hug, as rows of one hold table run by the hold engine.
#pragma once

#include "moves/hold_engine.h"

// The standing family: settled from tick 11, positions from the holder's start x, both
// wrestlers back on their feet when it ends.
const HoldFamily& StandingHoldFamily();

// The block of Moves for every standing hold.
void StandingHold(int cyc);

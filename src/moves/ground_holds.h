// The 33 holds on a downed man, at the head (401 to 420) and at the legs (425 to 437), as
// rows of one hold table run by the hold engine.
#pragma once

#include "moves/hold_engine.h"

// The family's base pose: the holder kneeling over a lying man.
constexpr int kGroundHolderBaseFrame = 401, kGroundVictimBaseFrame = 954;

// The ground family: settled from tick 16, a crowd reaction at tick 10, every position
// measured from the victim's start x, the holder rising and the victim left lying when
// it ends.
const HoldFamily& GroundHoldFamily();

// The block of Moves_Ground for every ground hold.
void GroundHold(int cyc);

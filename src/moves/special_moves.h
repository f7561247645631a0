// The special and heavy moves, started from the lock-up like the standing moves. Run
// after Moves in every animation step; it acts only on a slot whose animation number is
// one of its own.
#pragma once

#include <span>

#include "stepping/anim_chain.h"

void MovesSpec(int cyc);
std::span<const AnimBlock> MovesSpecChain();

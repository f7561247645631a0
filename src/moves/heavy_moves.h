// The special and heavy moves (250 to 282). Run after Moves in every animation step; it
// acts only on a slot whose animation number is one of its own.
#pragma once

#include <span>

#include "moves/anim_chain.h"

void MovesSpec(int cyc);
std::span<const AnimBlock> MovesSpecChain();

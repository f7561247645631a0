// The standing grapple routine: the grab, the lock-up, the throws, the standing moves and
// the standing holds. Run at the end of every animation step; it acts only on a slot
// whose animation number is one of its own.
#pragma once

#include <span>

#include "stepping/anim_chain.h"

void Moves(int cyc);
std::span<const AnimBlock> MovesChain();
// Whether a grapple move (standing, hold, special or on the ground) has its block: the
// ground grips start only those, and every move a lock-up's slot can hold has one.
bool HasMoveBlock(int move);

// The ground grapples: reaching down, grabbing at the head or the legs, the lift, the
// ground holds and the slingshot. Run last in every animation step; it acts only on a
// slot whose animation number is one of its own.
#pragma once

#include <span>

#include "stepping/anim_chain.h"

void Moves_Ground(int cyc);
std::span<const AnimBlock> MovesGroundChain();

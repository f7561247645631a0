#include "moves/ground_moves.h"

#include "anim/anim_numbers.h"
#include "anim/unbuilt_actions.h"

namespace {

// The reach-down, the ground grabs, the lift, the ground holds and the slingshot, in the
// order they are tested, once they are written. Until the
// grapple is, a grab hands the slot straight back.
constexpr AnimBlock kChain[] = {
    {kAnimReachDown, UnbuiltAction},
};

}  // namespace

std::span<const AnimBlock> MovesGroundChain() { return kChain; }

void Moves_Ground(int cyc) { RunAnimChain(kChain, cyc); }

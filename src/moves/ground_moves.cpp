#include "moves/ground_moves.h"

namespace {

// The reach-down, the ground grabs, the lift, the ground holds and the slingshot, in the
// order they are tested, once they are written.
constexpr std::span<const AnimBlock> kChain{};

}  // namespace

std::span<const AnimBlock> MovesGroundChain() { return kChain; }

void Moves_Ground(int cyc) { RunAnimChain(kChain, cyc); }

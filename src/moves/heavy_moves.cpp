#include "moves/heavy_moves.h"

namespace {

// The special and heavy moves, in the order they are tested, once they are written.
constexpr std::span<const AnimBlock> kChain{};

}  // namespace

std::span<const AnimBlock> MovesSpecChain() { return kChain; }

void MovesSpec(int cyc) { RunAnimChain(kChain, cyc); }

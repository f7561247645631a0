#include "moves/standing_moves.h"

namespace {

// The lock-up, the throws, the standing moves and the standing holds, in the order they
// are tested, once they are written.
constexpr std::span<const AnimBlock> kChain{};

}  // namespace

std::span<const AnimBlock> MovesChain() { return kChain; }

void Moves(int cyc) { RunAnimChain(kChain, cyc); }

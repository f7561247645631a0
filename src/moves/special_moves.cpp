#include "moves/special_moves.h"

#include <vector>

#include "moves/registry_chain.h"

namespace {

// Only cards: each plays its own, in number order.
const std::vector<AnimBlock>& chain() {
    static const std::vector<AnimBlock> built = ChainFromRegistries({}, CardChain::Special);
    return built;
}

}  // namespace

std::span<const AnimBlock> MovesSpecChain() { return chain(); }

void MovesSpec(int cyc) { RunAnimChain(chain(), cyc); }

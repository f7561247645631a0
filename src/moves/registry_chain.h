// A move routine's chain, built once from the registries: the routine's own states as it
// lists them, then a block for every card of the routine and every row of its hold
// family, in number order. Numbers are never listed twice: a card or a hold row added to
// its registry has its block.
#pragma once

#include <span>
#include <vector>

#include "moves/card_registry.h"
#include "moves/hold_engine.h"
#include "stepping/anim_chain.h"

// The routine's hold rows and the block that plays them; none for a routine without holds.
struct HoldRows {
    const HoldFamily* family = nullptr;
    void (*run)(int cyc) = nullptr;
};

std::vector<AnimBlock> ChainFromRegistries(std::span<const AnimBlock> states, CardChain cards, HoldRows holds = {});

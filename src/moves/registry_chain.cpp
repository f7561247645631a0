/*
 * Builds a routine's chain: its states in listed order, then one block per card (each run by
 * CardBlock) and per hold row (run by the family's routine).
 */
#include "moves/registry_chain.h"

#include <algorithm>

#include "moves/card_interpreter.h"

std::vector<AnimBlock> ChainFromRegistries(std::span<const AnimBlock> states, CardChain cards, HoldRows holds) {
    std::vector<AnimBlock> moves;
    for (const card::MoveCard& c : CardsOf(cards)) moves.push_back({c.move, CardBlock});
    if (holds.family != nullptr)
        for (const HoldCard& h : holds.family->cards) moves.push_back({h.anim, holds.run});
    // The sort is stable, so moves sharing a number keep their cards-before-holds order.
    std::ranges::stable_sort(moves, {}, &AnimBlock::anim);
    std::vector<AnimBlock> chain(states.begin(), states.end());
    chain.insert(chain.end(), moves.begin(), moves.end());
    return chain;
}

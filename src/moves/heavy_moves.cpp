#include "moves/heavy_moves.h"

#include "moves/card_interpreter.h"

namespace {

// The special and heavy moves, in the order they are tested, once they are written.
constexpr AnimBlock kChain[] = {
    // The specials 272 to 282: every one a card.
    {272, CardBlock}, {273, CardBlock}, {274, CardBlock}, {275, CardBlock}, {276, CardBlock}, {277, CardBlock},
    {278, CardBlock}, {279, CardBlock}, {280, CardBlock}, {281, CardBlock}, {282, CardBlock},
};

}  // namespace

std::span<const AnimBlock> MovesSpecChain() { return kChain; }

void MovesSpec(int cyc) { RunAnimChain(kChain, cyc); }

/*
 * Animation numbers 250 to 282 are each paired with CardBlock in one chain, so each of these moves
 * is played from its card.
 */
#include "moves/heavy_moves.h"

#include "moves/card_interpreter.h"

namespace {

// The special and heavy moves, in the order they are tested; each plays its card.
constexpr AnimBlock kChain[] = {
    {250, CardBlock}, {251, CardBlock}, {252, CardBlock}, {253, CardBlock}, {254, CardBlock},
    {255, CardBlock}, {256, CardBlock}, {257, CardBlock}, {258, CardBlock}, {259, CardBlock},
    {260, CardBlock}, {261, CardBlock}, {262, CardBlock}, {263, CardBlock}, {264, CardBlock},
    {265, CardBlock}, {266, CardBlock}, {267, CardBlock}, {268, CardBlock}, {269, CardBlock},
    {270, CardBlock}, {271, CardBlock}, {272, CardBlock}, {273, CardBlock}, {274, CardBlock},
    {275, CardBlock}, {276, CardBlock}, {277, CardBlock}, {278, CardBlock}, {279, CardBlock},
    {280, CardBlock}, {281, CardBlock}, {282, CardBlock},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const AnimBlock> MovesSpecChain() { return kChain; }

// RunAnimChain tests the slot's animation against the 33 entries in order.
void MovesSpec(int cyc) { RunAnimChain(kChain, cyc); }

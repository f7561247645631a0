#include "anim/anims.h"

#include "anim/resting_states.h"
#include "moves/ground_moves.h"
#include "moves/special_moves.h"
#include "moves/standing_moves.h"
#include "state/slot_figure.h"

namespace {

// The blocks in the order the step tests them. Strikes, falls, pins, items, taunts,
// ropes, turnbuckles, dives and the apron states take their places after the resting
// states, in that order; grapple states and moves have no row here, only the move
// routines act on them.
constexpr AnimBlock kChain[] = {
    {kAnimStanding, Standing},
    {kAnimWalking, Walking},
};

}  // namespace

std::span<const AnimBlock> AnimChain() { return kChain; }

void Anims(int cyc) {
    pAnimTim[cyc] += 1;
    RunAnimChain(kChain, cyc);
    Moves(cyc);
    MovesSpec(cyc);
    Moves_Ground(cyc);
}

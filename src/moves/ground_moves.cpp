#include "moves/ground_moves.h"

#include <vector>

#include "moves/ground_grapple.h"
#include "moves/ground_holds.h"
#include "moves/registry_chain.h"
#include "state/anim_numbers.h"

namespace {

// The reach-down, the two grips and their held men, the let-go and the lift, in the order
// they are tested, ahead of the ground holds and the ground throws: a grab at tick 26 runs
// the grip's first tick at once, and a move chosen in a grip runs its tick 0 in the same
// call.
constexpr AnimBlock kStates[] = {
    {kAnimReachDown, ReachDown},
    {kAnimHoldingHead, HoldingHead},
    {kAnimHeldByHead, HeldByHead},
    {kAnimHoldingLegs, HoldingLegs},
    {kAnimHeldByLegs, HeldByLegs},
    {kAnimGroundBreakOff, GroundLetGo},
    {kAnimGroundLift, GroundLift},
};

const std::vector<AnimBlock>& chain() {
    static const std::vector<AnimBlock> built =
        ChainFromRegistries(kStates, CardChain::Ground, {&GroundHoldFamily(), GroundHold});
    return built;
}

}  // namespace

std::span<const AnimBlock> MovesGroundChain() { return chain(); }

void Moves_Ground(int cyc) { RunAnimChain(chain(), cyc); }

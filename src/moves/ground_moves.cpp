#include "moves/ground_moves.h"

#include "moves/ground_grapple.h"
#include "moves/ground_holds.h"
#include "state/anim_numbers.h"

namespace {

// The reach-down, the two grips and their held men, the let-go, the lift, the ground holds
// and the slingshot, in the order they are tested: a grab at tick 26 runs the grip's first
// tick at once, and a move chosen in a grip runs its tick 0 in the same call.
constexpr AnimBlock kChain[] = {
    {kAnimReachDown, ReachDown},
    {kAnimHoldingHead, HoldingHead},
    {kAnimHeldByHead, HeldByHead},
    {kAnimHoldingLegs, HoldingLegs},
    {kAnimHeldByLegs, HeldByLegs},
    {kAnimGroundBreakOff, GroundLetGo},
    {kAnimGroundLift, GroundLift},
    {401, GroundHold}, {402, GroundHold}, {403, GroundHold}, {404, GroundHold}, {405, GroundHold},
    {406, GroundHold}, {407, GroundHold}, {408, GroundHold}, {409, GroundHold}, {410, GroundHold},
    {411, GroundHold}, {412, GroundHold}, {413, GroundHold}, {414, GroundHold}, {415, GroundHold},
    {416, GroundHold}, {417, GroundHold}, {418, GroundHold}, {419, GroundHold}, {420, GroundHold},
    {425, GroundHold}, {426, GroundHold}, {427, GroundHold}, {428, GroundHold}, {429, GroundHold},
    {430, GroundHold}, {431, GroundHold}, {432, GroundHold}, {433, GroundHold}, {434, GroundHold},
    {435, GroundHold}, {436, GroundHold}, {437, GroundHold},
    {kAnimSlingshot, Slingshot},
};

}  // namespace

std::span<const AnimBlock> MovesGroundChain() { return kChain; }

void Moves_Ground(int cyc) { RunAnimChain(kChain, cyc); }

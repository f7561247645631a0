#include "moves/standing_moves.h"

#include "anim/anim_numbers.h"
#include "anim/unbuilt_actions.h"
#include "moves/standing_holds.h"

namespace {

// The lock-up, the throws, the standing moves and the standing holds, in the order they
// are tested, once they are written. Until the
// grapple is, a grab hands the slot straight back.
constexpr AnimBlock kChain[] = {
    {kAnimGrab, UnbuiltAction},
    {300, StandingHold}, {301, StandingHold}, {302, StandingHold},
    {303, StandingHold}, {304, StandingHold}, {305, StandingHold},
};

}  // namespace

std::span<const AnimBlock> MovesChain() { return kChain; }

void Moves(int cyc) { RunAnimChain(kChain, cyc); }

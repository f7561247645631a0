#include "moves/standing_moves.h"

#include <vector>

#include "moves/grapple_states.h"
#include "moves/ground_moves.h"
#include "moves/registry_chain.h"
#include "moves/special_moves.h"
#include "moves/standing_holds.h"
#include "state/anim_numbers.h"

namespace {

// The grapple's states, in the order they are tested, ahead of the throws, the standing
// moves and the standing holds: a state that hands on to a move lets that block run in
// the same call (the lock-up starts a move's first tick at once).
constexpr AnimBlock kStates[] = {
    {kAnimHeld, HeldGuard},
    {kAnimGrab, GrabAttempt},
    {kAnimLockUp, LockUp},
    {kAnimLockedUp, LockedUp},
    {kAnimBreakOff, BreakOff},
};

const std::vector<AnimBlock>& chain() {
    static const std::vector<AnimBlock> built =
        ChainFromRegistries(kStates, CardChain::Standing, {&StandingHoldFamily(), StandingHold});
    return built;
}

}  // namespace

std::span<const AnimBlock> MovesChain() { return chain(); }

void Moves(int cyc) { RunAnimChain(chain(), cyc); }

bool HasMoveBlock(int move) {
    return InChain(MovesChain(), move) || InChain(MovesSpecChain(), move) || InChain(MovesGroundChain(), move);
}

#include "moves/standing_moves.h"

#include <span>

#include "moves/card_interpreter.h"
#include "moves/grapple_states.h"
#include "moves/ground_moves.h"
#include "moves/heavy_moves.h"
#include "moves/standing_holds.h"
#include "state/anim_numbers.h"

namespace {

// The grapple's states, the throws, the standing moves and the standing holds, in the
// order they are tested: a state that hands on to a number further down lets that block
// run in the same call (the lock-up starts a move's first tick at once).
constexpr AnimBlock kChain[] = {
    {kAnimHeld, HeldGuard},
    {kAnimGrab, GrabAttempt},
    {kAnimLockUp, LockUp},
    {kAnimLockedUp, LockedUp},
    {kAnimBreakOff, BreakOff},
    {100, CardBlock}, {101, CardBlock}, {102, CardBlock}, {103, CardBlock}, {104, CardBlock},
    {105, CardBlock}, {106, CardBlock}, {107, CardBlock}, {108, CardBlock}, {109, CardBlock},
    {110, CardBlock}, {111, CardBlock}, {112, CardBlock}, {113, CardBlock}, {114, CardBlock},
    {115, CardBlock}, {116, CardBlock}, {117, CardBlock}, {118, CardBlock}, {119, CardBlock},
    {120, CardBlock}, {121, CardBlock}, {122, CardBlock}, {123, CardBlock}, {124, CardBlock},
    {125, CardBlock}, {126, CardBlock}, {127, CardBlock}, {128, CardBlock}, {129, CardBlock},
    {130, CardBlock}, {131, CardBlock}, {132, CardBlock}, {133, CardBlock}, {134, CardBlock},
    {135, CardBlock}, {136, CardBlock}, {137, CardBlock}, {138, CardBlock}, {139, CardBlock},
    {140, CardBlock}, {141, CardBlock}, {142, CardBlock}, {143, CardBlock}, {144, CardBlock},
    {145, CardBlock}, {146, CardBlock}, {147, CardBlock}, {148, CardBlock}, {149, CardBlock},
    {300, StandingHold}, {301, StandingHold}, {302, StandingHold},
    {303, StandingHold}, {304, StandingHold}, {305, StandingHold},
};

}  // namespace

std::span<const AnimBlock> MovesChain() { return kChain; }

void Moves(int cyc) { RunAnimChain(kChain, cyc); }

bool HasMoveBlock(int move) {
    return InChain(MovesChain(), move) || InChain(MovesSpecChain(), move) || InChain(MovesGroundChain(), move);
}

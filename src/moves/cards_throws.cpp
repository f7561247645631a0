// The four directional throws every wrestler has: behind, up the screen, down the screen
// and forward. Short and light, and the only moves that look at the ring: at a rope line
// they send the victim through the ropes instead.
#include "moves/card_registry.h"
#include "state/anim_numbers.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Tick 25 of every throw: the rope test first; only a throw that stays inside lands, on
// its landing line (the attacker's start depth moved by `line`).
#define THROW_IMPACT(line)                                                                    \
    At(25), RopeExit(), Sound(Noise::Fall), LandOnLine(Who::Victim, line), StunOut(), Hurt(Points(2)), Down(), \
        SetDownTime(LostFrom(kFullHealth, 1)), Heat(2, 1)

constexpr Step kBehind[] = {
    Row(11, P(201, -8, -1, 0, Opp), P(312, -24, 2, 1, Same)),
    THROW_IMPACT(0),
    Row(26, P(20, -13, -1, 0, Opp), P(360, -49, 0, 0, Same)),
    Row(38, P(23, -13, -1, 0, Opp), P(372, -65, 0, 0, Same)),
};

constexpr Step kUp[] = {
    Row(11, P(40, -2, 0, 1, Same), P(124, 16, -12, -2, Opp)),
    THROW_IMPACT(-16),
    Row(26, P(43, -2, 0, 2, Same), P(151, 17, 18, -2, Opp)),
    Row(38, P(1, 5, 0, 1, Same), P(261, 20, 35, -2, Opp)),
};

constexpr Step kDown[] = {
    Row(11, P(20, 5, 0, 0, Same), P(350, 16, 9, 1, Opp)),
    THROW_IMPACT(16),
    Row(26, P(21, 5, 0, 0, Same), P(360, 16, 16, 1, Opp)),
    Row(38, P(20, 5, 0, 0, Same), P(372, 35, 18, 1, Opp)),
};

constexpr Step kForward[] = {
    Row(11, P(201, 10, 0, 0, Same), P(311, 27, 0, -1, Opp)),
    THROW_IMPACT(0),
    Row(26, P(22, 25, 0, 0, Same), P(360, 47, 0, -1, Opp)),
    Row(38, P(20, 25, 0, 0, Same), P(372, 68, 0, -1, Opp)),
};
#undef THROW_IMPACT

// A throw's end sets no frames and leaves the attacker's counter running.
constexpr End throwEnd(float victimDy) {
    return {.at = 48, .attackerAnim = kAnimStanding, .victimDy = victimDy, .resetAttackerTimer = false};
}

constexpr MoveCard kCards[] = {
    {kMoveThrowBehind, kBehind, throwEnd(0)},
    {kMoveThrowUp, kUp, throwEnd(-16)},
    {kMoveThrowDown, kDown, throwEnd(16)},
    {kMoveThrowForward, kForward, throwEnd(0)},
};

}  // namespace

std::span<const MoveCard> ThrowCards() { return kCards; }

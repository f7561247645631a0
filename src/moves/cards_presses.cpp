// The overhead presses: the press slam, thrown forward, and the gorilla press slam,
// dropped straight down in front of the attacker's feet. Both hold the victim at arm's
// length overhead first.
#include "moves/card_registry.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Crouch, lift and the hold overhead, the victim turned to the attacker's way; only the
// layers of the lift differ between the two.
#define PRESS_LIFT(liftLayerA, liftLayerV)                                       \
    Row(11, P(793, 8, 20, 1, Same), P(720, 41, 0, 1, Opp)),                      \
        Row(36, P(1, 8, 0, liftLayerA, Same), P(769, 29, -30, liftLayerV, Opp)), \
        Row(56, P(918, 8, 0, 0, Same), P(876, -1, -84, 2, Same))
#define PRESS_HOLD Botch(75, Attr::Str, 20), Row(76, P(919, 8, 0, 0, Same), P(887, -1, -92, 2, Same))
#define PRESS_IMPACT(damage, offset)                                                                 \
    At(125), Sound(Noise::Fall), Sound(Noise::Impact), Cry(2), StunOut(), Hurt(Points(damage)), Down(), \
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(Who::Victim, offset), Heat(7, 5),              \
        MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame)

constexpr Step kPressSlam[] = {
    PRESS_LIFT(0, 2),
    Steer(55, 74, 1),
    PRESS_HOLD,
    Row(106, P(700, 8, 0, 1, Same), P(888, 42, -88, -1, Same)),
    Row(116, P(951, 5, 0, 1, Same), P(896, 66, -12, -1, Same)),
    PRESS_IMPACT(8, 0),
    Row(126, P(950, 5, 0, 1, Same), P(860, 79, 14, -1, Same)),
};

// Dropped behind the attacker's legs onto a line just behind his own.
constexpr float kDropLine = -5;

constexpr Step kGorillaPressSlam[] = {
    PRESS_LIFT(-1, 1),
    PRESS_HOLD,
    Row(106, P(918, 8, 0, 0, Same), P(885, 3, -67, -2, Same)),
    Row(116, P(918, 8, 0, 0, Same), P(886, 3, -26, -2, Same)),
    PRESS_IMPACT(10, kDropLine), SpecialBonus(),
    Row(126, P(70, 8, 2, 0, Same), P(882, 8, 12, -2, Same)),
};
#undef PRESS_LIFT
#undef PRESS_HOLD
#undef PRESS_IMPACT

constexpr MoveCard kCards[] = {
    {kMovePressSlam, kPressSlam, {.at = 146, .attackerAnim = kAnimStanding, .victimFrame = 372, .victimFace = Same}},
    {kMoveGorillaPressSlam, kGorillaPressSlam,
     {.at = 146, .attackerAnim = kAnimStanding, .victimFrame = 372, .victimDy = kDropLine, .victimFace = Opp}},
};

}  // namespace

std::span<const MoveCard> PressCards() { return kCards; }

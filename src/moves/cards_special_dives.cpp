// The special moves in which the attacker leaps onto his man lying on the mat: the
// moonsault and the frog splash.
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/anim_numbers.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Crouched to spring: the pose stands a little to the right of his start whichever way
// he faces, so it is no mirror.
constexpr XCell kCrouchX = AB(-3, 5);

constexpr auto kMoonsault = Append(Steps({
    Row(11, P(403, kCrouchX, -2, 1, Opp), P(10, 44, 1, -1, Opp)),
    Row(31, P(147, 17, -8, 1, Opp), P(71, 52, 0, -1, Opp)),
    Row(41, P(850, 56, -58, 1, Opp), P(747, 76, 2, -1, Opp)),
    Row(51, P(899, 103, -53, 1, Opp), P(833, 93, -26, -1, Opp)),
    Row(61, P(883, 125, -20, 1, Opp), P(833, 117, 9, -1, Opp)),
    // Struck while the attacker is still in the air: the tick shows row 51.
    At(60),
}), kSplashSpecial, Steps({
    Row(71, P(867, 140, 17, 1, Opp), P(829, 117, 17, -1, Opp)),
}));

// Left lying where the blow dropped it, held in the lying state (its own step counts its
// down time and poses it) while the attacker climbs to his feet and dives.
constexpr Pose kLaidOut = P(370, 100, 0, kDash, Opp), kLaidOutWrithing = P(373, 100, 0, kDash, Opp);

constexpr auto kFrogSplash = Append(Steps({
    Row(36, P(259, 16, -2, -1, Same), P(306, 62, 4, 0, Opp)),
    At(35), Sound(Noise::Hit, 2), DeadFrame(kLyingFaceDownFrame), Cry(2), StunOut(), Hurt(Points(5)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2)), Heat(7, 5), MoveCrowd(0.1f), SpecialBonus(),
    Row(51, P(262, 15, 25, -1, Same), P(360, 80, 0, 0, Opp)),
    At(51), Sound(Noise::Fall), LandOnLine(Who::Attacker), LandOnLine(),
    RowVictimIn(61, P(403, kCrouchX, -2, 1, Same), kLaidOut, kAnimLying),
    RowVictimIn(86, P(147, 30, -8, 1, Same), kLaidOut, kAnimLying),
    RowVictimIn(96, P(877, 46, -58, 1, Same), kLaidOutWrithing, kAnimLying),
    RowVictimIn(106, P(877, 63, -33, 1, Same), kLaidOutWrithing, kAnimLying),
    Row(116, P(473, 95, -6, 1, Same), P(831, 100, 17, -1, Opp)),
    At(115),
}), kSplashSpecial, Steps({
    Row(131, P(896, 158, 0, 1, Same), P(829, 100, 17, -1, Opp)),
    Row(141, P(834, 180, 0, 1, Same), P(829, 100, 17, -1, Opp)),
}));

constexpr MoveCard kCards[] = {
    {kMoveMoonsault, kMoonsault, RisingOverHim(91, false)},
    {kMoveFrogSplash, kFrogSplash, RisingOverHim(151, false)},
};

}  // namespace

std::span<const MoveCard> SpecialDiveCards() { return kCards; }

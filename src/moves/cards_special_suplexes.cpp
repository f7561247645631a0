// The special suplexes that bring the victim down in front: the sitting front
// suplex, the sambo suplex and the suplex Kestrova.
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Face to face, then lifted straight up over the attacker's head.
constexpr auto kStraightUp = Steps({
    Row(11, P(725, 0, 0, 1, Same), P(727, 43, 0, -1, Opp)),
    Row(21, P(727, 0, 0, 1, Same), P(724, 41, 3, -1, Opp)),
    Row(36, P(728, 0, 0, 1, Same), P(888, 2, -95, -1, Opp)),
});
constexpr Step kOverTheTop = Row(51, P(731, 0, 0, 1, Same), P(894, -11, -92, -1, Opp));

constexpr auto kSittingFrontSuplex = Append(kStraightUp, Steps({
    kOverTheTop,
    Steer(35, 49, 1),
    Row(71, P(737, -6, 2, 1, Same), P(883, 9, -90, -1, Opp)),
    Row(86, P(758, -4, 0, 1, Same), P(882, 57, -30, -1, Opp)),
    // A special move's landing, so its cost is taken even from a grapple button.
    At(95), Sound(Noise::Fall), Sound(Noise::Hit, 1), SpecialCost(), Cry(3), StunOut(), Hurt(Points(12)), Down(),
        SetDownTime(LostFrom(220, 4)), LandOnLine(), Heat(0, 5), SpecialPop(), Cut(20), DeadFrame(kLyingFaceDownFrame),
    Row(96, P(810, 1, 49, 1, Same), P(862, 62, 18, -1, Opp)),
}));

constexpr auto kSuplexKestrova = Append(kStraightUp, Steps({
    Slip(50, Attr::Skl, 20),
    kOverTheTop,
    Steer(35, 69, 1),
    // Turned in the air to face the attacker's way.
    Row(81, P(920, 0, 0, 1, Same), P(883, 4, -96, 0, Same)),
    Row(91, P(728, 0, 0, 0, Same), P(889, 7, -77, -1, Same)),
    Row(101, P(876, 23, -34, 1, Same), P(834, 58, -30, -1, Same)),
    Row(111, P(876, 31, -1, 1, Same), P(833, 65, 5, -1, Same)),
    // The landing first: the formula replaces what it adds.
    At(110), Sound(Noise::Fall), LandOnLine(), Cry(2), StunOut(), Hurt(Points(5)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 70), Heat(6, 4), MoveCrowd(0.1f), SpecialBonus(),
    Row(121, P(875, 25, 0, 1, Same), P(829, 65, 16, -1, Same)),
}));

constexpr auto kSamboSuplex = Append(Steps({
    // The attacker two layers in front of his start all through.
    Row(11, P(796, 4, 21, 2, Same), P(70, 29, 0, -1, Opp)),
    Row(31, P(720, 12, 0, 2, Same), P(721, 27, 0, -1, Opp)),
    Row(51, P(724, 12, 0, 2, Same), P(731, 32, 2, -1, Opp)),
    Row(66, P(728, 12, 0, 2, Same), P(724, 23, -18, -1, Opp)),
    Row(91, P(876, 42, -42, 2, Same), P(835, 42, -48, -1, Opp)),
    Row(101, P(876, 50, -17, 2, Same), P(835, 50, -22, -1, Opp)),
    At(110),
}), kDropSpecial, Steps({
    DeadFrame(kLyingFaceUpFrame), SpecialCost(),
    Row(111, P(862, 70, 12, 2, Same), P(859, 72, 15, -1, Opp)),
}));

constexpr MoveCard kCards[] = {
    {kMoveSittingFrontSuplex, kSittingFrontSuplex,
     {.at = 116, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Same,
      .stunDrop = false}},
    // No end frames: both keep the last row's until their own states pose them.
    {kMoveSuplexKestrova, kSuplexKestrova, {.at = 141, .attackerAnim = kAnimRiseAfterHold}},
    // Left lying a little up-screen of the line, still facing the attacker.
    {kMoveSamboSuplex, kSamboSuplex,
     {.at = 131, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimDy = -3}},
};

}  // namespace

std::span<const MoveCard> SpecialSuplexCards() { return kCards; }

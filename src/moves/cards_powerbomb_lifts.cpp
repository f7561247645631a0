// The lifts that start with the victim bent over in front and raised above the attacker's
// head: the squatting powerbomb, the powerjack, the super shoulder breaker, the Canadian
// backbreaker and the inverted Kestrova.
#include "moves/card_registry.h"
#include "moves/card_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Bent over in front, then raised above the attacker's head.
constexpr auto kBentOverLift = Steps({
    Row(11, P(720, 0, 0, 1, Same), P(724, 39, 0, -1, Opp)),
    Row(31, P(727, 0, 0, 1, Same), P(908, 42, 2, -1, Opp)),
    Row(51, P(728, 2, 1, 1, Same), P(904, 7, -54, -1, Opp)),
});

// Held on the attacker's shoulders, about to come down.
constexpr auto kOnTheShoulders = Join(kBentOverLift, {
    Row(61, P(730, 2, 1, -1, Same), P(758, -2, -45, -1, Opp)),
});

// Pressed to full height; the arrow held is the side the victim comes down on.
constexpr auto kFullHeight = Join(kBentOverLift, {
    Row(61, P(728, 3, 0, 1, Same), P(842, -6, -70, -1, Opp)),
    Steer(60, 89, 1),
    Slip(90, Attr::Str, 10),
});

constexpr auto kSquattingPowerbomb = Join(kOnTheShoulders, {
    Steer(60, 89, 1),
    Slip(80, Attr::Skl, 20),
    Row(91, P(762, -3, 20, 1, Same), P(833, 13, -40, -1, Opp)),
    At(105), Sound(Noise::Fall), Sound(Noise::Impact), Cry(2), StunOut(), Hurt(Points(8)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), Heat(7, 5), MoveCrowd(0.4f), DeadFrame(kLyingFaceUpFrame),
        SpecialBonus(),
    Row(106, P(761, -3, 20, 1, Same), P(845, 39, 16, -2, Opp)),
});

constexpr auto kPowerjack = Join(kOnTheShoulders, {
    // Carried back over the attacker: the held arrow is the side it lands on.
    Steer(60, 79, 0),
    Slip(80, Attr::Str, 20),
    Row(81, P(764, -16, -3, -1, Same), P(778, -32, -50, 1, Opp)),
    Row(91, P(833, -31, -18, 1, Same), P(885, -73, -28, -2, Opp)),
    At(100), Sound(Noise::Impact), Sound(Noise::Fall), Cut(20), Cry(3), StunOut(), Hurt(Points(8)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f),
        DeadFrame(kLyingFaceDownFrame), SpecialBonus(),
    Row(101, P(833, -51, 7, 1, Same), P(869, -103, -14, -2, Opp)),
});

constexpr auto kSuperShoulderBreaker = Join(kFullHeight, {
    Row(91, P(747, 14, 0, 1, Same), P(843, 1, -82, -1, Opp)),
    // Dropped across the shoulder at the top of the lift; the mat comes later.
    At(105), Sound(Noise::Impact), Cry(3), StunOut(), Hurt(Points(9)), Down(), SetDownTime(LostFrom(kFullHealth, 3)),
        Heat(7, 5), MoveCrowd(0.4f), DeadFrame(kLyingFaceUpFrame), SpecialBonus(),
    Row(106, P(788, 28, 20, 1, Same), P(894, 43, -36, -1, Opp)),
    Row(126, P(788, 28, 20, 1, Same), P(891, 43, -46, -1, Opp)),
    Row(136, P(795, 28, 20, 1, Same), P(873, 68, 3, -1, Opp)),
    At(135), Sound(Noise::Fall), LandOnLine(),
});

constexpr auto kCanadianBackbreaker = Join(kFullHeight, {
    Row(91, P(747, 14, 0, 1, Same), P(856, 1, -82, -1, Opp)),
    At(110), Sound(Noise::Impact), Cry(3), StunOut(), Hurt(Points(9)), Down(), SetDownTime(LostFrom(kFullHealth, 3)),
        Heat(7, 5), MoveCrowd(0.4f), DeadFrame(kLyingFaceUpFrame), SpecialBonus(),
    Row(111, P(799, 28, 23, 1, Same), P(842, 16, -47, -1, Opp)),
    Row(136, P(788, 28, 20, 1, Same), P(891, 43, -46, -1, Opp)),
    Row(146, P(795, 28, 20, 1, Same), P(873, 68, 3, -1, Opp)),
    At(145), Sound(Noise::Fall), LandOnLine(),
});

constexpr auto kInvertedKestrova = Join(kFullHeight, {
    Row(91, P(875, 17, -40, 1, Same), P(907, 50, -50, -1, Opp)),
    Row(106, P(876, 38, -22, 1, Same), P(889, 67, -32, -1, Opp)),
    Row(116, P(876, 47, 1, 1, Same), P(882, 81, 14, -1, Opp)),
    // The landing first, so what lies under the victim counts towards its down time.
    At(115), Sound(Noise::Fall), LandOnLine(), Sound(Noise::Impact), Cry(3), StunOut(), Hurt(Points(8)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), Heat(7, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
        SpecialBonus(),
});

constexpr MoveCard kCards[] = {
    {kMoveSquattingPowerbomb, kSquattingPowerbomb,
     {.at = 126, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMovePowerjack, kPowerjack,
     {.at = 121, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Same}},
    {kMoveSuperShoulderBreaker, kSuperShoulderBreaker,
     {.at = 151, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Same}},
    {kMoveCanadianBackbreaker, kCanadianBackbreaker,
     {.at = 156, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Same}},
    {kMoveInvertedKestrova, kInvertedKestrova,
     {.at = 136, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Same}},
};

}  // namespace

std::span<const MoveCard> PowerbombLiftCards() { return kCards; }

// The lifts that bring the victim down in front: the body slam, the falling body slam,
// the shoulder breaker, the back breaker, the scoop slam and the spinebuster.
#include "moves/card_registry.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// At 3 points, this is the lightest card here, tied with the scoop slam. The landing comes before
// SetDownTime, so LostFrom(kFullHealth, 2) + 10 is the down time that stays. Its rows at 11 and 26
// are repeated in the falling body slam and the shoulder breaker, and its row at 11 also opens the
// back breaker.
constexpr Step kBodySlam[] = {
    Row(11, P(726, 0, 0, 0, Same), P(758, 36, 3, -1, Opp)),
    Row(26, P(728, 0, 0, 0, Same), P(889, 7, -77, -1, Same)),
    Steer(26, 39, 1),
    Botch(45, Attr::Str, 5),
    Row(41, P(726, 0, 0, 1, Same), P(890, 34, -64, -1, Same)),
    Row(51, P(727, 5, -2, 1, Same), P(856, 62, -12, -1, Same)),
    At(50), Sound(Noise::Fall), LandOnLine(), StunOut(), Hurt(Points(3)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 10), Heat(4, 2), MoveCrowd(0.1f),
    Row(61, P(727, 8, 0, 1, Same), P(836, 69, 14, -1, Same)),
};

// This uses the body slam's opening rows, but its down time is LostFrom(kFullHealth, 2) + 70,
// which is 60 more than the body slam's. It also adds Cry(2), heat 6, 4 and a SpecialBonus.
constexpr Step kFallingBodySlam[] = {
    Row(11, P(726, 0, 0, 0, Same), P(758, 36, 3, -1, Opp)),
    Row(26, P(728, 0, 0, 0, Same), P(889, 7, -77, -1, Same)),
    Row(46, P(876, 23, -34, 1, Same), P(834, 58, -30, -1, Same)),
    Steer(25, 44, 1),
    Botch(45, Attr::Str, 10),
    Row(56, P(876, 31, -1, 1, Same), P(833, 65, 5, -1, Same)),
    At(55), Sound(Noise::Fall), LandOnLine(), Cry(2), StunOut(), Hurt(Points(5)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 70), Heat(6, 4), MoveCrowd(0.1f), SpecialBonus(),
    Row(66, P(875, 25, 0, 1, Same), P(829, 65, 16, -1, Same)),
};

// The hit and the fall are split here: the damage and down time land at tick 60 with no landing,
// and only at 85 do Sound(Noise::Fall) and LandOnLine() follow. The down time adds 90 to
// LostFrom(kFullHealth, 2).
constexpr Step kShoulderBreaker[] = {
    Row(11, P(726, 0, 0, 0, Same), P(758, 36, 3, -1, Opp)),
    Row(26, P(728, 0, 0, 0, Same), P(889, 7, -77, -1, Same)),
    Row(46, P(746, 7, 0, 1, Same), P(889, 8, -80, -1, Same)),
    Steer(25, 44, 1),
    Botch(45, Attr::Skl, 20),
    Row(61, P(788, 28, 20, 1, Same), P(902, 42, -37, -1, Same)),
    // Across the knee, still above the floor: nothing under him is struck yet.
    At(60), Sound(Noise::Impact), Cry(2), StunOut(), Hurt(Points(5)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 90), Heat(7, 5), MoveCrowd(0.1f), SpecialBonus(),
    Row(86, P(876, 34, -1, 1, Same), P(833, 68, 5, -1, Same)),
    At(85), Sound(Noise::Fall), LandOnLine(),
    Row(101, P(875, 30, 0, 1, Same), P(829, 70, 16, -1, Same)),
};

// This is built like the shoulder breaker, with the hit at 60, the landing at 85, the same 5
// points and the same + 90 down time, but it has no SpecialBonus. Its last row at 101 comes 15
// ticks before the end at 116.
constexpr Step kBackBreaker[] = {
    Row(11, P(726, 0, 0, 0, Same), P(758, 36, 3, -1, Opp)),
    Row(31, P(70, 8, 2, -1, Same), P(831, 2, -33, 1, Same)),
    Botch(45, Attr::Skl, 20),
    Row(61, P(400, 6, 0, -1, Same), P(843, 13, -17, 1, Same)),
    // Across the knee, still above the floor: nothing under him is struck yet.
    At(60), Sound(Noise::Impact), DeadFrame(kLyingFaceUpFrame), Cry(2), StunOut(), Hurt(Points(5)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 90), Heat(7, 5), MoveCrowd(0.1f),
    Row(86, P(402, 6, 0, -1, Same), P(372, 6, 0, 1, Same)),
    At(85), Sound(Noise::Fall), LandOnLine(),
    Row(101, P(27, 6, 0, -1, Same), P(370, 6, 0, 1, Same)),
};

// The scoop slam keeps the body slam's damage, down time, heat and final victim pose, but adds
// Sound(Noise::Impact) and a DeadFrame. Its Steer spans ticks 31 to 54, between the rows at 31 and
// 56.
constexpr Step kScoopSlam[] = {
    Row(11, P(792, 11, 20, 1, Same), P(724, 39, 0, -2, Opp)),
    // Scooped up over his start point and drawn in front of him.
    Row(31, P(30, -2, 0, -1, Same), P(889, 0, -66, 1, Same)),
    Steer(31, 54, 1),
    Botch(55, Attr::Str, 1),
    Row(56, P(950, 0, 0, 1, Same), P(890, 34, -64, -1, Same)),
    Row(66, P(952, 5, -2, 1, Same), P(856, 62, -12, -1, Same)),
    At(65), Sound(Noise::Impact), Sound(Noise::Fall), LandOnLine(), StunOut(), Hurt(Points(3)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 10), Heat(4, 2), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
    Row(76, P(24, 8, 0, 1, Same), P(836, 69, 14, -1, Same)),
};

// At 6 points with SpecialBonus(600), the same argument the spear uses, this is the heaviest slam.
// Its down time comes from LostFrom(kFullHealth, 3), where every other card in this file uses
// LostFrom(kFullHealth, 2) plus an amount.
constexpr Step kSpinebuster[] = {
    Row(11, P(792, 10, 22, 1, Same), P(724, 39, 2, -2, Opp)),
    Row(31, P(720, 6, 2, 1, Same), P(736, 19, -24, -2, Opp)),
    Steer(30, 49, 1),
    Row(51, P(745, 11, -6, 1, Same), P(735, 26, -34, -2, Opp)),
    Botch(50, Attr::Skl, 10),
    Row(66, P(875, 28, -32, -1, Same), P(814, 54, 12, -1, Opp)),
    // The landing after the down time: what lies under him adds to it.
    At(80), Sound(Noise::Impact), Sound(Noise::Fall), Cry(2), StunOut(), Hurt(Points(6)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
        SpecialBonus(600),
    Row(81, P(876, 49, -1, 1, Same), P(860, 53, 14, -2, Opp)),
};

// The falling body slam, shoulder breaker and back breaker set only .at and .attackerAnim, leaving
// the frames at their defaults. Each end lies 15 to 25 ticks past its card's last row, for example
// 76 after the body slam's 61.
constexpr MoveCard kCards[] = {
    {kMoveBodySlam, kBodySlam, {.at = 76, .attackerAnim = kAnimStanding, .attackerFrame = 724, .victimFrame = 370}},
    {kMoveFallingBodySlam, kFallingBodySlam, {.at = 86, .attackerAnim = kAnimRiseAfterHold}},
    {kMoveShoulderBreaker, kShoulderBreaker, {.at = 116, .attackerAnim = kAnimRiseAfterHold}},
    {kMoveBackBreaker, kBackBreaker, {.at = 116, .attackerAnim = kAnimStanding}},
    {kMoveScoopSlam, kScoopSlam, {.at = 91, .attackerAnim = kAnimStanding, .attackerFrame = 24, .victimFrame = 370}},
    {kMoveSpinebuster, kSpinebuster,
     {.at = 106, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
};

}  // namespace

std::span<const MoveCard> SlamCards() { return kCards; }

// The moves the attacker leaves his feet for: the frankensteiner, the body press and
// the spear.
#include "moves/card_registry.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Like the other leaps, the frankensteiner opens with a row at tick 11, and its end comes 25 ticks
// after its last row at 96. Its Botch is rolled against Attr::Agl, where the body press uses
// Attr::Skl. Of the three leaps, it alone calls SpecialBonus() with no argument.
constexpr Step kFrankensteiner[] = {
    Row(11, P(727, 0, -44, 2, Same), P(734, 25, 1, -1, Opp)),
    Row(26, P(758, 25, -40, 2, Same), P(733, 29, 2, -1, Opp)),
    Row(56, P(763, 25, -40, 2, Same), P(728, 29, 2, -1, Opp)),
    Botch(65, Attr::Agl, 30),
    Row(66, P(834, -5, -40, 2, Same), P(726, 30, 0, -1, Opp)),
    Row(76, P(906, -15, -25, 2, Same), P(885, 9, -38, -1, Opp)),
    Row(86, P(888, -15, -25, 2, Same), P(905, -53, -34, -1, Opp)),
    At(95), Sound(Noise::Impact), Sound(Noise::Fall), LandOnLine(), Cry(2), StunOut(), Hurt(Points(10)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), Heat(8, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
        SpecialBonus(),
    Row(96, P(875, -38, -3, 2, Same), P(833, -76, 2, -1, Opp)),
};

// The lightest leap: 4 points against the frankensteiner's 10, heat 4, 2 against 8, 5, a down time
// of LostFrom(kFullHealth, 2) + 10 instead of LostFrom(kFullHealth, 3), and no SpecialBonus.
constexpr Step kBodyPress[] = {
    Row(11, P(727, 25, -32, 1, Same), P(729, 39, 0, -1, Opp)),
    Row(26, P(778, 53, -18, 1, Same), P(839, 65, -24, -1, Opp)),
    Botch(35, Attr::Skl, 5),
    Row(36, P(876, 75, -29, 1, Same), P(833, 72, -16, -1, Opp)),
    At(45), Sound(Noise::Impact), Sound(Noise::Fall), LandOnLine(), StunOut(), Hurt(Points(4)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 10), Heat(4, 2), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
    Row(46, P(875, 88, 1, 1, Same), P(829, 91, 16, -1, Opp)),
};

// The cry and hit sound at 31 come from AtUnguarded, while the damage waits for the plain At at
// 55.
constexpr Step kSpear[] = {
    // The run-up stance is not a mirror: facing -x he stands 5 to the right.
    Row(11, P(403, AB(-3, 5), -2, 1, Same), P(10, 44, 1, -1, Opp)),
    // The spear meets him: heard whether or not he is still held.
    AtUnguarded(31), Cry(2), Sound(Noise::Hit, 3),
    Row(31, P(885, 38, -39, 1, Same), P(747, 64, 4, -1, Opp)),
    Row(46, P(877, 58, -24, 1, Same), P(763, 89, 10, -1, Opp)),
    At(55), Sound(Noise::Impact), Sound(Noise::Fall), LandOnLine(), StunOut(), Hurt(Points(8)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), Heat(4, 2), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
        SpecialBonus(600),
    Row(56, P(880, 88, -20, 1, Same), P(824, 99, 16, -1, Opp)),
    Row(76, P(875, 88, 0, 1, Same), P(836, 106, 16, -1, Opp)),
};

// The shared end for all three leaps: the attacker rises through kAnimRiseAfterHold from frame
// 402. Only the end tick and the victim frame vary, and victimFace and every other field keep
// their defaults.
constexpr End risesFromACrouch(int at, int victimFrame) {
    return {.at = at, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = victimFrame};
}

// Each end tick sits 25 or 30 ticks past its card's last row: 121 after 96, 71 after 46 and 106
// after 76.
constexpr MoveCard kCards[] = {
    {kMoveFrankensteiner, kFrankensteiner, risesFromACrouch(121, 372)},
    {kMoveBodyPress, kBodyPress, risesFromACrouch(71, 370)},
    {kMoveSpear, kSpear, risesFromACrouch(106, 370)},
};

}  // namespace

std::span<const MoveCard> LeapCards() { return kCards; }

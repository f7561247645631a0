// The suplexes: the vertical, the snap, the brainbuster, the front, the overhead
// belly-to-belly, the belly-to-belly slam and the German suplex. All but the front
// suplex land the victim behind the attacker, so their steering windows are reversed:
// the held direction is the side the victim lands on.
#include "moves/card_registry.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// The lift the first four share: face to face, then the victim up over the attacker.
#define SUPLEX_LIFT(held)                                                   \
    Row(11, P(725, 0, 0, 1, Same), P(727, 43, 0, -1, Opp)),                 \
        Row(21, P(727, 0, 0, 1, Same), P(724, 41, 3, -1, Opp)),             \
        Row(held, P(728, 0, 0, 1, Same), P(888, 2, -95, -1, Opp))
// The hold over the attacker's head, with the skill roll at its start.
#define SUPLEX_HOLD Botch(50, Attr::Skl, 20), Row(51, P(731, 0, 0, 1, Same), P(894, -11, -92, -1, Opp))
// Falling backwards from the hold; until tick 69 the held direction picks the side.
#define SUPLEX_FALL                                                        \
    Steer(35, 69, 0), Row(71, P(747, -3, 0, 1, Same), P(905, -42, -85, -1, Opp)), \
        Row(86, P(764, -24, 12, 1, Same), P(904, -69, -64, -1, Opp))

constexpr Step kVertical[] = {
    SUPLEX_LIFT(36),
    SUPLEX_HOLD,
    SUPLEX_FALL,
    Row(96, P(843, -39, -22, 1, Same), P(833, -103, -24, -1, Opp)),
    At(105), Sound(Noise::Fall), Cry(2), StunOut(), Hurt(Points(5)), Down(), SetDownTime(LostFrom(kFullHealth, 2) + 80),
        LandOnLine(), Heat(7, 5), MoveCrowd(0.1f),
    Row(106, P(822, -52, 16, 1, Same), P(822, -118, 16, -1, Opp)),
};

constexpr Step kSnap[] = {
    SUPLEX_LIFT(31),
    Botch(40, Attr::Skl, 20),
    Row(41, P(764, -24, 12, 1, Same), P(904, -69, -64, -1, Opp)),
    Row(51, P(843, -39, -22, 1, Same), P(833, -103, -24, -1, Opp)),
    At(60), Sound(Noise::Fall), Cry(2), StunOut(), Hurt(Points(6)), Down(), SetDownTime(LostFrom(kFullHealth, 2) + 80),
        LandOnLine(), Heat(5, 5), MoveCrowd(0.1f),
    Row(61, P(822, -52, 16, 1, Same), P(822, -118, 16, -1, Opp)),
};

constexpr Step kBrainbuster[] = {
    SUPLEX_LIFT(36),
    SUPLEX_HOLD,
    SUPLEX_FALL,
    Row(96, P(840, -52, -22, 1, Same), P(905, -75, -61, -1, Opp)),
    At(105), Sound(Noise::Fall), Sound(Noise::Hit, 1), Cry(2), StunOut(), Hurt(Points(9)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 100), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f),
        DeadFrame(kLyingFaceDownFrame), SpecialBonus(),
    Row(106, P(833, -54, 6, 1, Same), P(905, -107, -5, -1, Opp)),
};

constexpr Step kFront[] = {
    SUPLEX_LIFT(36),
    SUPLEX_HOLD,
    Steer(50, 69, 1),
    Row(71, P(728, 0, 0, 1, Same), P(888, 2, -95, -1, Opp)),
    Row(81, P(875, 14, -35, 1, Same), P(885, 67, -28, -1, Opp)),
    At(90), Sound(Noise::Fall), Sound(Noise::Hit, 1), Cry(2), StunOut(), Hurt(Points(6)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 90), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), Cut(20),
        DeadFrame(kLyingFaceDownFrame),
    Row(91, P(862, 30, 14, 1, Same), P(866, 87, 16, -1, Opp)),
};
#undef SUPLEX_LIFT
#undef SUPLEX_HOLD
#undef SUPLEX_FALL

// Chest to chest, squat and lift. The window opens before the lift: a press on ticks
// 26..39 already turns row 26 in that tick.
#define BELLY_TO_BELLY_LIFT                                                                       \
    Row(11, P(720, 0, 0, 1, Same), P(732, 14, 0, -1, Opp)), Steer(10, 39, 0),                     \
        Row(26, P(755, -10, 21, 1, Same), P(783, 7, 8, -1, Opp)),                                 \
        Row(41, P(729, -10, 2, 1, Same), P(724, 2, -25, -1, Opp)), Botch(40, Attr::Skl, 20)

constexpr Step kOverheadBellyToBelly[] = {
    BELLY_TO_BELLY_LIFT,
    Row(51, P(764, -25, 8, 1, Same), P(889, -55, -90, -1, Opp)),
    Row(61, P(841, -45, -20, 1, Same), P(905, -112, -40, -1, Opp)),
    At(70), Sound(Noise::Fall), LandOnLine(), Cry(2), StunOut(), Hurt(Points(7)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 150), Heat(8, 5), MoveCrowd(0.1f),
    Row(71, P(835, -45, 6, 1, Same), P(833, -143, 9, -1, Opp)),
};

constexpr Step kBellyToBellySlam[] = {
    BELLY_TO_BELLY_LIFT,
    Row(51, P(725, -4, -4, 2, Opp), P(814, -27, -10, -1, Same)),
    Row(61, P(876, -33, -27, 2, Opp), P(836, -38, -17, -1, Same)),
    At(70), Sound(Noise::Fall), LandOnLine(), Cry(2), StunOut(), Hurt(Points(7)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 150), Heat(8, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
    Row(71, P(875, -53, -2, 2, Opp), P(860, -54, 12, -1, Same)),
};
#undef BELLY_TO_BELLY_LIFT

// From behind, both facing the attacker's way, arching back over.
constexpr Step kGerman[] = {
    Row(11, P(726, 2, -2, 1, Same), P(724, 21, 0, -1, Same)),
    Row(31, P(762, -19, 21, 1, Same), P(762, -6, 4, -1, Same)),
    Botch(45, Attr::Skl, 20),
    Row(46, P(837, -51, -11, 1, Same), P(860, -64, -26, -1, Same)),
    At(55), Sound(Noise::Impact), Sound(Noise::Fall), LandOnLine(), Cry(2), StunOut(), Hurt(Points(8)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), Heat(8, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
    Row(56, P(842, -61, -6, 1, Same), P(858, -87, 4, -1, Same)),
};

// Both land: the attacker gets up from lying, the victim lies on.
constexpr End landedTogether(int at) {
    return {.at = at, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372};
}

constexpr MoveCard kCards[] = {
    {kMoveVerticalSuplex, kVertical, landedTogether(116)},
    {kMoveSnapSuplex, kSnap, landedTogether(71)},
    {kMoveBrainbuster, kBrainbuster, landedTogether(126)},
    {kMoveFrontSuplex, kFront,
     {.at = 111, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Same}},
    {kMoveOverheadBellyToBellySuplex, kOverheadBellyToBelly, landedTogether(86)},
    {kMoveBellyToBellySlam, kBellyToBellySlam,
     {.at = 96, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMoveGermanSuplex, kGerman, landedTogether(76)},
};

}  // namespace

std::span<const MoveCard> SuplexCards() { return kCards; }

// The moves that drive the victim down head or back first: the DDT, the piledriver, the
// belly-to-back inverted slam and the standing and sitting powerbombs. The last four open
// the same way, face to face with the victim doubled over.
#include "moves/card_registry.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// The landing of this group: the damage, the down time and only then the landing, so
// what lies under the victim adds its own down time on top.
#define DRIVER_IMPACT(tick, damage, addend)                                                 \
    At(tick), Sound(Noise::Fall), Sound(Noise::Impact), Cry(2), StunOut(), Hurt(Points(damage)), Down(), \
        SetDownTime(LostFrom(kFullHealth, 2) + addend)
#define DRIVER_OPENING                                                    \
    Row(11, P(720, 0, 0, 1, Same), P(724, 39, 0, -1, Opp)),               \
        Row(31, P(727, 0, 0, 1, Same), P(908, 42, 2, -1, Opp))
// The powerbombs' lift, with the victim sat on the attacker's shoulders.
#define POWERBOMB_LIFT                                                    \
    DRIVER_OPENING, Row(51, P(728, 2, 1, 1, Same), P(904, 7, -54, -1, Opp)), \
        Row(61, P(730, 2, 1, -1, Same), P(758, -2, -45, -1, Opp)), Steer(60, 89, 1)

constexpr Step kDDT[] = {
    Row(11, P(720, 7, 0, 1, Same), P(727, 38, -2, -1, Opp)),
    Row(31, P(762, -5, 4, 1, Same), P(873, 21, -38, -1, Opp)),
    Row(46, P(839, -25, -8, 1, Same), P(883, -18, -48, -1, Opp)),
    DRIVER_IMPACT(55, 6, 90), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), Cut(20), DeadFrame(kLyingFaceDownFrame),
    Row(56, P(822, -35, 17, 1, Same), P(890, -54, -30, -1, Opp)),
    Row(71, P(829, -35, 17, 1, Same), P(883, -34, -16, -1, Opp)),
};

constexpr Step kPiledriver[] = {
    DRIVER_OPENING,
    Row(56, P(763, -14, -12, 1, Same), P(890, -12, -88, -1, Opp)),
    Botch(70, Attr::Skl, 20),
    Row(71, P(762, -18, 10, 1, Same), P(902, -2, -49, -1, Opp)),
    Row(81, P(806, -37, 48, 1, Same), P(894, -22, -18, -1, Opp)),
    // He sits down hard too, and what lies under him hurts him first.
    DRIVER_IMPACT(80, 8, 100), LandOnLine(Who::Attacker), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), Cut(20),
        DeadFrame(kLyingFaceDownFrame), SpecialBonus(),
    Row(101, P(817, -37, 48, 1, Same), P(874, -12, -16, -1, Opp)),
};

constexpr Step kInvertedSlam[] = {
    DRIVER_OPENING,
    Row(56, P(728, 0, 0, 1, Same), P(907, 27, -48, -1, Opp)),
    Row(91, P(778, 7, 9, 1, Same), P(889, 26, -32, -1, Opp)),
    DRIVER_IMPACT(105, 10, 90), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), Cut(20), DeadFrame(kLyingFaceDownFrame),
    Row(106, P(876, 19, -1, 1, Same), P(862, 40, 16, -1, Opp)),
};

constexpr Step kStandingPowerbomb[] = {
    POWERBOMB_LIFT,
    Botch(80, Attr::Str, 20),
    Row(91, P(721, 1, 1, 1, Same), P(848, 30, -60, -1, Opp)),
    Row(101, P(727, 1, 1, 1, Same), P(856, 40, 10, -1, Opp)),
    DRIVER_IMPACT(100, 10, 150), LandOnLine(), Heat(7, 5), MoveCrowd(0.4f), DeadFrame(kLyingFaceUpFrame),
        SpecialBonus(),
    Row(121, P(1, 0, 0, 1, Same), P(370, 45, 0, -1, Opp)),
};

constexpr Step kSittingPowerbomb[] = {
    POWERBOMB_LIFT,
    Botch(80, Attr::Skl, 20),
    Row(91, P(762, 1, -9, 1, Same), P(848, 20, -70, -1, Opp)),
    Row(101, P(813, 11, 2, 1, Same), P(848, 25, -46, -1, Opp)),
    DRIVER_IMPACT(110, 10, 150), LandOnLine(Who::Attacker), LandOnLine(), Heat(7, 5), MoveCrowd(0.4f),
        DeadFrame(kLyingFaceUpFrame),
        SpecialBonus(),
    Row(111, P(805, 21, 48, 1, Same), P(848, 43, 6, -1, Opp)),
};
#undef DRIVER_IMPACT
#undef DRIVER_OPENING
#undef POWERBOMB_LIFT

// Down on the mat with him: the attacker rises from a crouch, the victim lies facing the
// attacker's way.
constexpr End crouchedOver(int at) {
    return {.at = at, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372,
            .victimFace = Same};
}

constexpr MoveCard kCards[] = {
    {kMoveDdt, kDDT,
     {.at = 91, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimDy = -3,
      .victimFace = Same}},
    {kMovePiledriver, kPiledriver, crouchedOver(121)},
    {kMoveBellyToBackInvertedSlam, kInvertedSlam, crouchedOver(131)},
    {kMoveStandingPowerbomb, kStandingPowerbomb, {.at = 141, .attackerAnim = kAnimStanding, .victimFrame = 372}},
    {kMoveSittingPowerbomb, kSittingPowerbomb,
     {.at = 136, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
};

}  // namespace

std::span<const MoveCard> DriverCards() { return kCards; }

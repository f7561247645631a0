// The special moves that take the victim down without lifting it overhead: the reverse
// Russian legsweep, the leg drop and the low blow.
#include "moves/card_phrases.h"
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Side by side, both facing +x, the victim's arm hooked back.
constexpr Step kReverseRussianLegsweep[] = {
    Row(11, P(724, 0, 0, 1, Same), P(727, 7, 0, -2, Same)),
    Row(41, P(720, kDash, kDash, kDash, Keep), P(732, kDash, kDash, kDash, Keep)),
    Row(61, P(724, kDash, kDash, kDash, Keep), P(727, kDash, kDash, kDash, Keep)),
    Row(66, P(778, 7, 9, 1, Same), P(889, 27, -35, -1, Same)),
    Row(76, P(876, 19, -1, 1, Same), P(882, 25, 16, -1, Same)),
    // Both land before the damage, so the down time replaces what the landings added.
    At(70), Sound(Noise::Impact), DeadFrame(kLyingFaceUpFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(7)), Down(), SetDownTime(LostFrom(kFullHealth, 3)), Heat(7, 8),
        Cut(10), MoveCrowd(0.1f), SpecialBonus(),
};

constexpr auto kLegDrop = Append(kGutKick, Steps({
    Row(26, P(403, 6, 0, 1, Same), P(778, 38, 20, -2, Opp)),
    Row(41, P(147, 5, -20, 1, Same), P(876, 31, 1, -2, Opp)),
    Row(56, P(265, 4, -25, 1, Same), P(370, 31, 1, -2, Same)),
    Row(66, P(265, 4, 1, 1, Same), P(851, 43, 12, -1, Same)),
    Row(81, P(265, 4, 1, 1, Same), P(829, 43, 12, -1, Same)),
}), kGutKickLands, HeadFirstFinish(65, 3, 10, 10));

// Kneeling in front of the victim; the blow doubles it over, and only later do both go
// down to the mat.
constexpr Step kLowBlow[] = {
    Row(11, P(921, 1, 0, -1, Same), P(735, 30, 0, 1, Opp)),
    Row(26, P(921, 1, 0, 0, Same), P(308, 30, 1, 0, Opp)),
    Row(51, P(921, 1, 0, 1, Same), P(310, 2, 4, -2, Same)),
    Row(76, P(402, 1, -5, 1, Same), P(360, -9, 0, -2, Same)),
    At(15), Sound(Noise::Hit, 2), DeadFrame(kLyingFaceDownFrame), Cry(2), StunOut(), Hurt(Points(5)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2)), Heat(7, 5), MoveCrowd(0.1f), SpecialBonus(),
    // No more damage: what lies under either of them hurts that one.
    At(76), Sound(Noise::Fall), LandOnLine(Who::Attacker), LandOnLine(),
};

constexpr MoveCard kCards[] = {
    {kMoveReverseRussianLegsweep, kReverseRussianLegsweep,
     {.at = 91, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Opp}},
    {kMoveLegDrop, kLegDrop,
     {.at = 101, .attackerAnim = kAnimGetUp, .attackerFrame = 265, .victimFrame = 370, .victimDy = -3,
      .victimFace = Same}},
    {kMoveLowBlow, kLowBlow,
     {.at = 86, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}, 490, 732},
};

}  // namespace

std::span<const MoveCard> SpecialTakedownCards() { return kCards; }

// The moves that drive the victim down on its head or neck: the bulldog, the
// neckbreaker, the swinging neckbreaker, the step-through neckbreaker, the falling
// reverse DDT and the tornado DDT.
#include "moves/card_registry.h"
#include "moves/card_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Both lie flat until the end, where they lie now.
constexpr Pose kLyingAttacker = P(372, kDash, 0, kDash, Keep), kLyingVictim = P(370, kDash, 0, kDash, Keep);

// The bulldog's Slip at 65 is rolled against Attr::Skl, one tick before the row-66 pose. It then
// calls Cut(20) after the down time, which none of the three neckbreakers do.
constexpr Step kBulldog[] = {
    Row(11, P(732, 3, 0, 1, Same), P(727, 34, 0, -2, Opp)),
    Row(31, P(732, 3, 0, 1, Opp), P(727, 27, -1, -2, Opp)),
    Row(51, P(737, -12, -28, 1, Opp), P(778, 9, -25, -2, Opp)),
    Slip(65, Attr::Skl, 10),
    Row(66, P(754, -46, 6, 1, Opp), P(876, -15, -30, -2, Opp)),
    // Both land before the damage, so the down time replaces what the landings added.
    At(75), Sound(Noise::Impact), DeadFrame(kLyingFaceDownFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(5)), Down(), SetDownTime(LostFrom(kFullHealth, 3)), Cut(20),
        Heat(7, 5), MoveCrowd(0.1f),
    Row(76, P(817, -69, 48, 1, Opp), P(886, -44, 14, -2, Opp)),
};

// The impact uses the bulldog's sequence of steps without the cut and with heat 7, 8. After the
// landed pose at 71, a second row at 91 holds both down for twenty more ticks before the end at
// 101.
constexpr Step kNeckbreaker[] = {
    Row(11, P(725, 1, 3, 1, Same), P(724, 46, 7, -2, Opp)),
    Row(31, P(730, -2, 3, 1, Opp), P(729, 29, -1, -2, Same)),
    Row(46, P(747, -11, 2, 1, Opp), P(729, 17, -10, -2, Same)),
    Slip(60, Attr::Skl, 10),
    Row(61, P(765, -26, 10, 1, Opp), P(729, 4, -2, -2, Same)),
    At(70), Sound(Noise::Impact), DeadFrame(kLyingFaceDownFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(5)), Down(), SetDownTime(LostFrom(kFullHealth, 3)), Heat(7, 8),
        MoveCrowd(0.1f),
    Row(71, P(816, -49, 48, 1, Opp), P(814, -13, 44, -2, Same)),
    Row(91, P(819, -49, 48, 1, Opp), P(824, -20, 16, -2, Same)),
};

// This is the only neck drop whose down time comes from LostFrom(kFullHealth, 2) rather than 3.
// Its last plain row at 51 is one tick after the impact at 50. RowAtRest at 71 then settles both
// into kLyingAttacker and kLyingVictim, 15 ticks before the end at 86.
constexpr Step kSwingingNeckbreaker[] = {
    Row(11, P(726, 4, 0, 1, Same), P(908, 53, 1, -2, Opp)),
    Row(31, P(837, 10, -52, 1, Opp), P(839, 39, -44, -2, Same)),
    Row(41, P(860, -4, -20, 1, Opp), P(835, 44, -37, -2, Same)),
    // Rolled before row 31 first shows: a botch shows the row-11 pose.
    Slip(30, Attr::Skl, 10),
    Row(51, P(860, -10, 18, 1, Opp), P(836, 48, 14, -2, Same)),
    At(50), Sound(Noise::Impact), DeadFrame(kLyingFaceDownFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(5)), Down(), SetDownTime(LostFrom(kFullHealth, 2)), Heat(7, 8),
        MoveCrowd(0.1f),
    RowAtRest(71, kLyingAttacker, kLyingVictim),
};

// At 7 points, this is the heaviest of the neckbreakers. Like the swinging one, it finishes on
// RowAtRest with the shared lying poses, here at 76, ten ticks before the end at 86.
constexpr Step kStepThroughNeckbreaker[] = {
    Row(11, P(745, 18, 0, 1, Same), P(722, 25, 0, -1, Opp)),
    Row(31, P(764, 51, 2, 1, Same), P(729, 25, 0, -2, Opp)),
    Row(41, P(833, 94, -35, 1, Same), P(839, 51, -21, -2, Opp)),
    Slip(40, Attr::Skl, 10),
    Row(51, P(833, 111, -14, 1, Same), P(833, 62, -22, -2, Opp)),
    At(60), Sound(Noise::Impact), DeadFrame(kLyingFaceDownFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(7)), Down(), SetDownTime(LostFrom(kFullHealth, 3)), Heat(7, 8),
        MoveCrowd(0.1f),
    Row(61, P(860, 122, 16, 1, Same), P(860, 75, 10, -2, Opp)),
    RowAtRest(76, kLyingAttacker, kLyingVictim),
};

// It opens on the same row-11 poses as the reverse suplex among the over-the-back throws, with the
// victim facing Same in every row. Its 7 points and SpecialBonus set it apart from the
// neckbreakers.
constexpr Step kFallingReverseDdt[] = {
    Row(11, P(720, 3, 0, 1, Same), P(764, 28, 18, -2, Same)),
    Row(41, P(728, 0, 0, 1, Same), P(856, 26, -58, -2, Same)),
    Slip(55, Attr::Skl, 10),
    Row(56, P(876, -19, -25, 1, Same), P(833, 31, -21, -2, Same)),
    At(65), Sound(Noise::Impact), DeadFrame(kLyingFaceDownFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(7)), Down(), SetDownTime(LostFrom(kFullHealth, 3)), Heat(7, 8),
        MoveCrowd(0.1f), SpecialBonus(),
    Row(66, P(876, -19, 0, 1, Same), P(833, 31, 4, -2, Same)),
};

// Unlike the rest of this file, SetDownTime comes before LandOnLine here, so what lies under the
// victim adds to the down time, and the attacker is never landed. Its Slip alone is rolled against
// Attr::Agl, and at 10 points it hurts most of the neck drops.
constexpr Step kTornadoDdt[] = {
    Row(11, P(727, 20, -32, 1, Same), P(732, 33, 0, -1, Opp)),
    Row(31, P(777, 45, -32, 1, Opp), P(720, 36, 0, -1, Same)),
    Slip(45, Attr::Agl, 10),
    Row(46, P(756, 66, -1, 1, Opp), P(727, 36, 0, -1, Same)),
    Row(56, P(837, 100, -13, 1, Opp), P(863, 96, -44, -1, Same)),
    At(65), Sound(Noise::Fall), Sound(Noise::Impact), Cry(2), StunOut(), Hurt(Points(10)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), Cut(20),
        DeadFrame(kLyingFaceDownFrame), SpecialBonus(),
    Row(66, P(860, 111, 14, 1, Opp), P(891, 123, -28, -1, Same)),
    Row(86, P(829, 111, 16, 1, Opp), P(874, 113, -12, -1, Same)),
};

// Each end tick lies 10 to 20 ticks past its card's last row. Only the bulldog and the tornado DDT
// set victimFace; the rest leave it at its default. Every card but the tornado DDT rises through
// kAnimRiseAfterHold from frame 402.
constexpr MoveCard kCards[] = {
    {kMoveBulldog, kBulldog,
     {.at = 96, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 370, .victimFace = Same}},
    {kMoveNeckbreaker, kNeckbreaker,
     {.at = 101, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 370}},
    {kMoveSwingingNeckbreaker, kSwingingNeckbreaker,
     {.at = 86, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMoveStepThroughNeckbreaker, kStepThroughNeckbreaker,
     {.at = 86, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMoveFallingReverseDdt, kFallingReverseDdt,
     {.at = 86, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    // Left lying a little up-screen of the line, facing back the way it came.
    {kMoveTornadoDdt, kTornadoDdt,
     {.at = 96, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimDy = -3,
      .victimFace = Opp}},
};

}  // namespace

std::span<const MoveCard> NeckDropCards() { return kCards; }

// The special moves that bring the victim down face or head first: the facebuster, the
// twisting cutter, the inverted stunner and the flatliner.
#include "moves/card_phrases.h"
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

constexpr auto kFacebuster = Append(kGutKick, Steps({
    Row(26, P(724, -17, 0, 1, Same), P(786, 46, 18, -1, Opp)),
    Row(46, P(756, -35, -25, 1, Same), P(876, 21, -62, -1, Opp)),
    Row(56, P(805, -60, 9, 1, Same), P(882, -7, -28, -1, Opp)),
    Row(66, P(810, -78, 48, 1, Same), P(882, -21, 15, -1, Opp)),
}), kGutKickLands, HeadFirstFinish(65, 3, 15, 10));

constexpr auto kTwistingCutter = Append(Steps({
    Row(11, P(720, 0, 0, 1, Same), P(727, 28, 0, -1, Opp)),
    Row(41, P(758, -21, -14, 1, Same), P(724, 28, 0, -1, Opp)),
    Row(51, P(833, -17, -48, 1, Opp), P(778, 28, 0, -1, Opp)),
    Row(61, P(833, -31, -22, 1, Opp), P(876, 20, -18, -1, Opp)),
    Row(71, P(833, -47, 8, 1, Opp), P(882, 2, 14, -1, Opp)),
}), HeadFirstFinish(70, 3, 15, 10));

// The victim's arm trapped from the front, both bent low: the stunner and the flatliner
// start alike.
constexpr auto kArmTrap = Steps({
    Row(11, P(796, 4, 21, 2, Same), P(70, 29, 0, -1, Opp)),
    Row(31, P(720, 12, 0, 2, Same), P(721, 27, 0, -1, Opp)),
    Row(51, P(724, 12, 0, 2, Same), P(731, 32, 2, -1, Opp)),
});

constexpr auto kInvertedStunner = Append(kArmTrap, Steps({
    Row(61, P(779, 11, -12, 1, Same), P(778, 29, -20, -2, Opp)),
    Row(81, P(779, 6, 28, 1, Same), P(778, 28, 9, -2, Opp)),
    Row(96, P(771, 5, 29, 1, Same), P(876, 26, -10, -2, Opp)),
}), HeadFirstFinish(70, 2, 15, 5));

constexpr auto kFlatliner = Append(kArmTrap, Steps({
    Row(66, P(728, 12, 0, 2, Same), P(724, 23, -18, -1, Opp)),
    Row(76, P(840, -35, -24, 1, Same), P(883, -29, -59, -2, Opp)),
    Row(86, P(860, -50, -10, 1, Same), P(862, -50, -16, -2, Opp)),
    Row(96, P(822, -62, 16, 1, Same), P(862, -57, 12, -2, Opp)),
    // Both land before the damage, so the down time replaces what the landings added.
    At(95), Sound(Noise::Impact), DeadFrame(kLyingFaceUpFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(7)), Down(), SetDownTime(LostFrom(kFullHealth, 3)), Heat(7, 8),
        MoveCrowd(0.1f), SpecialBonus(),
}));

constexpr MoveCard kCards[] = {
    {kMoveFacebuster, kFacebuster,
     {.at = 86, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimDy = -3,
      .victimFace = Same}},
    {kMoveTwistingCutter, kTwistingCutter,
     {.at = 91, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimDy = -3,
      .victimFace = Same}},
    // Down on his own knees with the victim: he keeps his stun points.
    {kMoveInvertedStunner, kInvertedStunner,
     {.at = 101, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 370, .victimFace = Same,
      .stunDrop = false}},
    {kMoveFlatliner, kFlatliner,
     {.at = 116, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Opp}},
};

}  // namespace

std::span<const MoveCard> SpecialFaceFirstCards() { return kCards; }

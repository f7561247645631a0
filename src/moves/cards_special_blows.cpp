// The special moves that open with a kick to the gut while both still stand where the
// lock-up left them: the stunner and the kick-in DDT.
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

constexpr auto kStunner = Append(kGutKick, kGutKickLands, Steps({
    Row(26, P(702, 7, 0, 1, Same), P(10, 35, 0, -2, Opp)),
    Row(36, P(747, 1, 0, 1, Opp), P(11, 25, -2, -2, Opp)),
    Row(51, P(816, -7, 3, 1, Opp), P(778, 29, -15, -2, Opp)),
}), HeadFirstFinish(60, 2, 15, 5), Steps({
    Row(61, P(816, -12, 49, 1, Opp), P(778, 28, 20, -2, Opp)),
    Row(76, P(813, -13, 50, 1, Opp), P(876, 26, 1, -2, Opp)),
}));

constexpr auto kKickInDdt = Append(kGutKick, kGutKickLands, Steps({
    Row(26, P(720, 7, 0, 1, Same), P(727, 38, -2, -1, Opp)),
    Row(46, P(762, -5, 4, 1, Same), P(873, 21, -38, -1, Opp)),
    Row(61, P(839, -25, -8, 1, Same), P(883, -18, -48, -1, Opp)),
}), HeadFirstFinish(70, 3, 10, 10), Steps({
    Row(71, P(822, -35, 17, 1, Same), P(890, -54, -30, -1, Opp)),
    Row(86, P(829, -35, 17, 1, Same), P(883, -34, -16, -1, Opp)),
}));

constexpr MoveCard kCards[] = {
    {kMoveStunner, kStunner,
     {.at = 91, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 370, .victimFace = Same,
      .stunDrop = false}},
    // Left lying a little up-screen of the line.
    {kMoveKickInDdt, kKickInDdt,
     {.at = 106, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimDy = -3,
      .victimFace = Same}},
};

}  // namespace

std::span<const MoveCard> SpecialBlowCards() { return kCards; }

// The special moves that open with a blow, both wrestlers still where the lock-up left
// them: the stunner (250) and the kick-in DDT (258).
#include "moves/card_registry.h"
#include "moves/cards_special_impacts.h"

using namespace card;
using enum Face;

namespace {

// Struck where they stand: only the frames and layers change, and the blow sounds once.
constexpr auto kBlow = Steps({
    Row(10, P(231, kDash, kDash, 1, Keep), P(300, kDash, kDash, -2, Keep)),
    At(11), Pain(2), Sound(Snd::Hit, 3),
});

constexpr auto kStunner = Concat(kBlow, Steps({
    Row(25, P(702, 7, 0, 1, Same), P(10, 35, 0, -2, Opp)),
    Row(35, P(747, 1, 0, 1, Opp), P(11, 25, -2, -2, Opp)),
    Row(50, P(816, -7, 3, 1, Opp), P(778, 29, -15, -2, Opp)),
    At(60),
}), kBothLandFinisher, Steps({
    Row(60, P(816, -12, 49, 1, Opp), P(778, 28, 20, -2, Opp)),
    Row(75, P(813, -13, 50, 1, Opp), P(876, 26, 1, -2, Opp)),
}));

constexpr auto kKickInDdt = Concat(kBlow, Steps({
    Row(25, P(720, 7, 0, 1, Same), P(727, 38, -2, -1, Opp)),
    Row(45, P(762, -5, 4, 1, Same), P(873, 21, -38, -1, Opp)),
    Row(60, P(839, -25, -8, 1, Same), P(883, -18, -48, -1, Opp)),
    At(70), Sound(Snd::Hit, 1), Sound(Snd::Fall), FinisherPop(), Pain(3), StunOut(), Damage(10), Down(),
        DownTime(220, 4), Smash(Who::Attacker), Smash(), Heat(0, 10), Cut(10), DeadFrame(375), FinisherCost(),
    Row(70, P(822, -35, 17, 1, Same), P(890, -54, -30, -1, Opp)),
    Row(85, P(829, -35, 17, 1, Same), P(883, -34, -16, -1, Opp)),
}));

constexpr MoveCard kCards[] = {
    {250, kStunner,
     {.after = 90, .attackerAnim = 27, .attackerFrame = 402, .victimFrame = 370, .victimFace = Same,
      .stunDrop = false}},
    // Left lying a little up-screen of the line.
    {258, kKickInDdt,
     {.after = 105, .attackerAnim = 26, .attackerFrame = 370, .victimFrame = 372, .victimDy = -3,
      .victimFace = Same}},
};

}  // namespace

std::span<const MoveCard> SpecialBlowCards() { return kCards; }

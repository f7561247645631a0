// The special moves that hold the victim up overhead and bring him down in front: the
// super press slam, the chokeslam, the kneeling chokeslam and the human whip.
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Held overhead, raised and lowered every 20 ticks while the attacker turns with the
// arrows: these rows keep the x and facing of row 76, which applies in the same ticks.
constexpr Pose kPressedUp = P(918, kDash, 0, 0, Keep), kPressedUpVictim = P(876, kDash, -84, 2, Keep);
constexpr Pose kPressedHigh = P(919, kDash, 0, 0, Keep), kPressedHighVictim = P(887, kDash, -92, 2, Keep);

constexpr auto kSuperPressSlam = Steps({
    Row(11, P(793, 8, 20, 1, Same), P(720, 41, 0, 1, Opp)),
    Row(36, P(1, 8, 0, 0, Same), P(769, 29, -30, 2, Opp)),
    Row(56, P(918, 8, 0, 0, Same), P(876, -1, -84, 2, Same)),
    // The victim comes down in front: on the side of the arrow held.
    Steer(55, 174, 1),
    Row(76, P(919, 8, 0, 0, Same), P(887, -1, -92, 2, Same)),
    At(95), Crowd(Who::Victim),
    Row(96, kPressedUp, kPressedUpVictim),
    Row(116, kPressedHigh, kPressedHighVictim),
    // The crowd answers the attacker whether or not he still holds anyone.
    AtUnguarded(115), SpecialPop(),
    Row(136, kPressedUp, kPressedUpVictim),
    Row(156, kPressedHigh, kPressedHighVictim),
    Row(176, P(700, 8, 0, 1, Same), P(888, 42, -88, -1, Same)),
    Row(186, P(951, 5, 0, 1, Same), P(896, 66, -12, -1, Same)),
    At(195), Sound(Noise::Fall), Sound(Noise::Impact), Cry(2), StunOut(), Hurt(Points(13)), Down(),
        SetDownTime(LostFrom(220, 4)), LandOnLine(), Heat(7, 5), SpecialPop(), DeadFrame(kLyingFaceUpFrame),
        SpecialCost(),
    Row(196, P(950, 5, 0, 1, Same), P(860, 79, 14, -1, Same)),
});

// Taken by the throat (the grab sounds whether or not he still holds anyone) and hoisted
// over the attacker's head to behind him.
constexpr auto kByTheThroat = Steps({
    Row(11, P(30, -2, 0, 1, Same), P(10, 35, 0, -1, Opp)),
    AtUnguarded(31), Sound(Noise::Hit, 2),
    Row(31, P(201, -2, 0, 1, Same), P(316, 25, -6, -1, Opp)),
    Row(51, P(34, -2, 0, 0, Same), P(778, -5, -18, 1, Opp)),
    Row(66, P(49, -2, 0, 0, Same), P(317, -25, -22, 1, Opp)),
});
// Only the strong keep him up there; the arrow held is the side he is slammed down on.
constexpr auto kChokeslamHold = Append(kByTheThroat, Steps({
    Slip(85, Attr::Str, 5),
    Steer(51, 94, 1),
}));
constexpr auto kChokeslamLanding = Steps({
    At(110), Sound(Noise::Impact), Sound(Noise::Fall), HeavyPop(), Cry(3), StunOut(), Hurt(Points(10)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), DeadFrame(kLyingFaceUpFrame), Heat(7, 5), SpecialBonus(),
});

constexpr auto kChokeslam = Append(kChokeslamHold, Steps({
    Row(96, P(950, -2, -5, 0, Same), P(848, 14, -19, 1, Opp)),
}), kChokeslamLanding, Steps({
    Row(111, P(24, -2, 0, 0, Same), P(836, 43, 16, 1, Opp)),
}));

constexpr auto kKneelingChokeslam = Append(kChokeslamHold, Steps({
    Row(96, P(952, -2, -5, 0, Same), P(848, 14, -19, 1, Opp)),
}), kChokeslamLanding, Steps({
    Row(111, P(795, 17, 19, 0, Same), P(836, 23, 16, 1, Opp)),
}));

constexpr auto kHumanWhip = Append(kByTheThroat, Steps({
    Steer(51, 94, 1),
    Row(96, P(952, -2, -4, 0, Same), P(896, 54, -26, -1, Same)),
    At(110),
}), kSplashSpecial, Steps({
    Row(111, P(795, 6, 19, 0, Same), P(833, 71, 4, -1, Same)),
}));

constexpr MoveCard kCards[] = {
    // The attacker is free at once, still in the slam's last frame.
    {kMoveSuperPressSlam, kSuperPressSlam,
     {.at = 216, .attackerAnim = kAnimStanding, .victimFrame = 372, .victimFace = Same}},
    {kMoveChokeslam, kChokeslam,
     {.at = 131, .attackerAnim = kAnimStanding, .attackerFrame = 24, .victimFrame = 370, .resetVictimTimer = true,
      .stunDrop = false}},
    {kMoveKneelingChokeslam, kKneelingChokeslam, RisingOverHim(131, false)},
    {kMoveHumanWhip, kHumanWhip, RisingOverHim(131, false)},
};

}  // namespace

std::span<const MoveCard> SpecialOverheadSlamCards() { return kCards; }

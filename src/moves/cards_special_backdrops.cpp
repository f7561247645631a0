// The special moves in which the attacker falls back and brings the victim down behind
// where he stood: the belly-to-belly brainbuster, the German brainbuster, the double
// underhook DDT and the burning hammer.
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Over and down behind: the landing of both brainbuster drops. What lies under the victim
// is landed on first, so the down time set after it replaces what that landing added.
constexpr auto kBrainbusterLanding = Steps({
    At(80), Sound(Noise::Fall), Sound(Noise::Hit, 1), LandOnLine(), Cry(3), StunOut(), Hurt(Points(9)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), Heat(8, 5), HeavyPop(), Cut(20), DeadFrame(kLyingFaceDownFrame),
        SpecialBonus(),
});

// Taken from behind, both facing the attacker's way; a slip drops both at once.
constexpr auto kFromBehind = Steps({
    Row(11, P(726, 2, -2, 1, Same), P(724, 21, 0, -1, Same)),
    Slip(30, Attr::Skl, 10),
});

constexpr auto kBellyToBellyBrainbuster = Append(Steps({
    Row(11, P(720, 0, 0, 1, Same), P(732, 14, 0, -1, Opp)),
    Row(31, P(755, -10, 21, 1, Same), P(783, 7, 8, -1, Opp)),
    Row(51, P(729, -10, 2, 1, Same), P(724, 2, -25, -1, Opp)),
    Slip(60, Attr::Skl, 10),
    Row(61, P(764, -25, 8, 1, Same), P(889, -55, -90, -1, Opp)),
    Row(71, P(841, -33, -22, 1, Same), P(900, -59, -46, -1, Opp)),
}), kBrainbusterLanding, Steps({
    Row(81, P(833, -44, 8, 1, Same), P(904, -92, 2, -1, Opp)),
}));

constexpr auto kDoubleUnderhookDdt = Append(Steps({
    Row(11, P(720, 6, 0, 1, Same), P(732, 24, 0, -1, Opp)),
    Row(41, P(728, 6, 0, 1, Same), P(725, 29, -9, -1, Opp)),
    Row(51, P(730, 6, 0, 1, Same), P(724, 19, -20, -1, Opp)),
    Row(61, P(747, -3, 0, 1, Same), P(873, 8, -64, -1, Opp)),
    Row(76, P(840, -30, -24, 1, Same), P(882, -7, -38, -1, Opp)),
    Row(86, P(833, -33, -8, 1, Same), P(889, -42, -41, -1, Opp)),
    Row(96, P(833, -52, 9, 1, Same), P(901, -58, -18, -1, Opp)),
}), HeadFirstFinish(95, 2, 15, 5), Steps({
    Row(116, P(822, -52, 18, 1, Same), P(880, -54, -20, -1, Opp)),
}));

constexpr auto kBurningHammer = Append(kFromBehind, Steps({
    // Across the shoulders, on the attacker's own layer behind him.
    Row(31, P(918, 0, 2, 1, Same), P(844, 0, -68, 0, Same)),
    Row(51, P(82, 0, 2, 1, Same), P(844, 0, -68, 0, Same)),
    Row(61, P(764, -25, 8, 1, Same), P(905, -34, -54, -1, Same)),
    Row(71, P(841, -33, -22, 1, Same), P(900, -74, -30, -1, Same)),
}), kBrainbusterLanding, Steps({
    Row(81, P(833, -44, 8, 1, Same), P(874, -92, -12, -1, Same)),
}));

constexpr auto kGermanBrainbuster = Append(kFromBehind, Steps({
    Row(31, P(762, -9, 21, 1, Same), P(762, 4, 4, -1, Same)),
    Row(51, P(837, -41, -11, 1, Same), P(860, -54, -26, -1, Same)),
    At(60), Sound(Noise::Impact), Sound(Noise::Fall), HeavyPop(), Cry(3), StunOut(), Hurt(Points(9)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), Heat(7, 5), SpecialBonus(),
    Row(61, P(842, -46, -10, 1, Same), P(870, -82, -30, -1, Same)),
}));

constexpr MoveCard kCards[] = {
    {kMoveBellyToBellyBrainbuster, kBellyToBellyBrainbuster,
     {.at = 101, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .stunDrop = false}},
    {kMoveDoubleUnderhookDdt, kDoubleUnderhookDdt,
     {.at = 136, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 370, .victimFace = Same,
      .stunDrop = false}},
    // The victim faced the attacker's way all through and is turned round at the end.
    {kMoveBurningHammer, kBurningHammer,
     {.at = 101, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Opp,
      .stunDrop = false}},
    {kMoveGermanBrainbuster, kGermanBrainbuster,
     {.at = 81, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Opp}},
};

}  // namespace

std::span<const MoveCard> SpecialBackdropCards() { return kCards; }

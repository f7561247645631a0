// The special moves that start with the victim bent over in front and hoisted: the
// pull-driver, the double underhook facebuster and the thunder fire powerbomb.
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Bent over in front, then hooked and held up against the attacker.
constexpr auto kBentOver = Steps({
    Row(11, P(720, 0, 0, 1, Same), P(724, 39, 0, -1, Opp)),
    Row(31, P(727, 0, 0, 1, Same), P(908, 42, 2, -1, Opp)),
});
constexpr auto kUnderhooks = Append(kBentOver, Steps({
    Row(51, P(732, 0, 0, 1, Same), P(908, 42, 2, -1, Opp)),
}));

constexpr auto kPullDriver = Append(kUnderhooks, Steps({
    // Rolled before row 71 first shows: a slip shows the row-51 pose.
    Slip(70, Attr::Skl, 10),
    Row(71, P(735, 0, 0, 1, Same), P(908, 42, 0, -1, Opp)),
    Row(91, P(728, 0, 0, 1, Same), P(907, 27, -52, -1, Opp)),
    Row(116, P(806, -37, 48, 1, Same), P(894, -22, -18, -1, Opp)),
    // Struck while still drawn up in the air: the landing pose follows a tick later.
    At(115), Sound(Noise::Fall), Sound(Noise::Impact), Cry(3), StunOut(), Hurt(Points(8)), Down(),
        SetDownTime(LostFrom(220, 3)), LandOnLine(), Heat(7, 5), HeavyPop(), Cut(10), DeadFrame(kLyingFaceDownFrame),
        SpecialBonus(),
    Row(136, P(817, -37, 48, 1, Same), P(874, -12, -16, -1, Opp)),
}));

constexpr auto kDoubleUnderhookFacebuster = Append(kUnderhooks, Steps({
    Row(71, P(727, 0, 0, 1, Same), P(908, 42, 2, -1, Opp)),
    Row(86, P(777, -24, -16, 1, Same), P(873, 5, -28, -1, Opp)),
    Row(101, P(778, -42, 0, 1, Same), P(882, -13, -10, -1, Opp)),
    At(110), Sound(Noise::Fall), Sound(Noise::Impact), Cry(3), StunOut(), Hurt(Points(15)), Down(),
        SetDownTime(LostFrom(220, 4)), LandOnLine(), Heat(7, 5), SpecialPop(), Cut(5), DeadFrame(kLyingFaceDownFrame),
        SpecialCost(),
    Row(111, P(778, -61, 20, 1, Same), P(862, -27, 13, -1, Opp)),
}));

constexpr auto kThunderFirePowerbomb = Append(kBentOver, Steps({
    Row(51, P(728, 2, 1, 1, Same), P(904, 7, -54, -1, Opp)),
    Row(61, P(728, 3, 0, 1, Same), P(842, -6, -70, -1, Opp)),
    Row(81, P(731, 2, 0, 1, Same), P(764, -9, -31, -1, Opp)),
    // Carried forward: the arrow held is the side he is driven down on.
    Steer(80, 109, 1),
    Row(111, P(786, 21, 0, 1, Same), P(849, 44, -48, -2, Opp)),
    Row(126, P(878, 59, 0, 1, Same), P(896, 97, 4, -2, Opp)),
    // The landing first, so what lies under the victim counts towards its down time.
    At(125), Sound(Noise::Fall), LandOnLine(), Sound(Noise::Impact), Cry(3), StunOut(), Hurt(Points(15)), Down(),
        SetDownTime(LostFrom(220, 4)), Heat(7, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame), SpecialCost(),
    Row(146, P(875, 59, 0, 1, Same), P(860, 112, 17, -2, Opp)),
}));

constexpr MoveCard kCards[] = {
    {kMovePullDriver, kPullDriver,
     {.at = 156, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Same}},
    {kMoveDoubleUnderhookFacebuster, kDoubleUnderhookFacebuster,
     {.at = 136, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Same}},
    {kMoveThunderFirePowerbomb, kThunderFirePowerbomb,
     {.at = 156, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
};

}  // namespace

std::span<const MoveCard> SpecialPowerbombCards() { return kCards; }

// The special moves that duck under the victim, hoist him and drive him down in front:
// the Quenlit driver, the tombstone, the Olympic slam and the tornado drop.
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

constexpr Step kDuckUnder = Row(11, P(792, 11, 20, 1, Same), P(724, 39, 0, -2, Opp));

// Lifted high above the attacker, turned to face his way.
constexpr auto kUpsideDown = Steps({
    kDuckUnder,
    Row(31, P(726, 0, 0, 0, Same), P(758, 36, 3, -1, Opp)),
    Row(46, P(728, 0, 0, 0, Same), P(889, 7, -77, -1, Same)),
});

// Across the attacker's shoulders, on his own layer; the arrow held is the landing side.
constexpr auto kOnTheShoulder = Steps({
    kDuckUnder,
    Row(31, P(918, 0, 2, 1, Same), P(873, 0, -68, 0, Opp)),
    Steer(31, 64, 1),
});

constexpr auto kQuenlitDriver = Append(kUpsideDown, Steps({
    Steer(46, 74, 1),
    Row(76, P(754, 0, -5, 1, Same), P(871, 18, -84, -1, Same)),
    Row(91, P(805, 5, 49, 1, Same), P(890, 32, -31, -1, Same)),
    At(90),
}), kDropSpecial, Steps({
    Cut(10), DeadFrame(kLyingFaceDownFrame), SpecialCost(),
    Row(111, P(817, 5, 49, 1, Same), P(904, 55, 7, -2, Same)),
}));

constexpr auto kTombstone = Append(kUpsideDown, Steps({
    Steer(46, 69, 1),
    Row(71, P(720, 5, 2, 1, Same), P(902, 18, -52, -2, Same)),
    Row(96, P(773, 13, -25, 1, Same), P(900, 21, -72, -2, Same)),
    At(110),
}), kDropSpecial, Steps({
    Cut(10), DeadFrame(kLyingFaceDownFrame), SpecialCost(),
    Row(111, P(771, 25, 21, 1, Same), P(894, 37, -23, -2, Same)),
    Row(131, P(875, 30, 0, 1, Same), P(829, 70, 16, -1, Same)),
}));

constexpr auto kOlympicSlam = Append(kOnTheShoulder, Steps({
    // He turns away from where he started and walks back under the victim.
    Row(51, P(82, 0, 2, 1, Opp), P(873, 0, -68, 0, Same)),
    Row(66, P(764, 20, 2, 1, Opp), P(874, 36, -80, 0, Same)),
    Row(81, P(833, 44, -28, 0, Opp), P(904, 79, -15, 0, Same)),
    At(90),
}), kDropSpecial, Steps({
    DeadFrame(kLyingFaceUpFrame), SpecialCost(),
    Row(91, P(834, 52, -8, 0, Opp), P(833, 91, 10, 0, Same)),
    Row(111, P(832, 52, 18, 0, Opp), P(836, 91, 18, 0, Same)),
}));

constexpr auto kTornadoDrop = Append(kOnTheShoulder, Steps({
    Row(51, P(46, 2, -4, 0, Same), P(883, 4, -96, 0, Same)),
    Row(71, P(762, 19, 0, 1, Same), P(904, 41, -54, -1, Same)),
    Row(86, P(805, 18, 20, 1, Same), P(856, 52, -30, -1, Same)),
    At(95),
}), kDropSpecial, Steps({
    DeadFrame(kLyingFaceUpFrame), SpecialCost(),
    Row(96, P(809, 30, 49, 1, Same), P(836, 66, 13, -1, Same)),
}));

constexpr MoveCard kCards[] = {
    {kMoveQuenlitDriver, kQuenlitDriver, RisingOverHim(126, true)},
    {kMoveTombstone, kTombstone, RisingOverHim(156, true)},
    {kMoveOlympicSlam, kOlympicSlam, RisingOverHim(126, true)},
    {kMoveTornadoDrop, kTornadoDrop, RisingOverHim(121, true)},
};

}  // namespace

std::span<const MoveCard> SpecialDriverCards() { return kCards; }

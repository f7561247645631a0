// The special moves that lift the victim high and drive it down on its back: the sitout
// side slam, the jackknife powerbomb, the Death Valley bomb and the cutie special.
#include "moves/card_phrases.h"
#include "moves/card_registry.h"
#include "moves/special_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

constexpr Step kSitoutSideSlam[] = {
    Row(11, P(792, 11, 20, 1, Same), P(724, 39, 0, -2, Opp)),
    Row(31, P(726, 0, 0, 0, Same), P(758, 36, 3, -1, Opp)),
    Row(46, P(728, 0, 0, 0, Same), P(889, 7, -77, -1, Same)),
    Row(76, P(758, 5, -8, 1, Same), P(897, 40, -49, -2, Same)),
    Row(91, P(809, 20, 22, 1, Same), P(833, 65, -22, -2, Same)),
    Row(101, P(810, 40, 48, 1, Same), P(836, 87, 14, -2, Same)),
    // Held overhead, the arrow chooses the side he comes down on; the turn shows from the
    // next tick, so a press on the window's last tick still turns the whole fall.
    Steer(46, 74, 1),
    // Only the victim lands: what lies under the attacker's seat is not struck.
    At(100), Sound(Noise::Impact), Sound(Noise::Fall), SpecialPop(), Cry(3), StunOut(), Hurt(Points(12)), Down(),
        SetDownTime(LostFrom(220, 4)), LandOnLine(), Heat(0, 10), DeadFrame(kLyingFaceUpFrame), SpecialCost(),
};

constexpr Step kJackknifePowerbomb[] = {
    Row(11, P(720, 0, 0, 1, Same), P(724, 39, 0, -1, Opp)),
    Row(31, P(727, 0, 0, 1, Same), P(908, 42, 2, -1, Opp)),
    Row(51, P(732, 0, 0, 1, Same), P(908, 42, 2, -1, Opp)),
    Row(71, P(727, 0, 0, 1, Same), P(908, 42, 2, -1, Opp)),
    Row(91, P(728, 2, 1, 1, Same), P(904, 7, -54, -1, Opp)),
    Row(101, P(730, 2, 1, -1, Same), P(758, -2, -45, -1, Opp)),
    Row(131, P(721, 1, 1, 1, Same), P(848, 30, -60, -1, Opp)),
    Row(141, P(727, 1, 1, 1, Same), P(856, 40, 10, -1, Opp)),
    Row(161, P(1, 0, 0, 1, Same), P(370, 45, 0, -1, Opp)),
    // The damage before the landing: what lies under him adds to the down time.
    At(140), Sound(Noise::Fall), Sound(Noise::Impact), Cry(2), StunOut(), Hurt(Points(10)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2) + 150), LandOnLine(), Heat(7, 5), MoveCrowd(0.4f),
        DeadFrame(kLyingFaceUpFrame), SpecialBonus(),
};

// Lifted across the shoulders; a failed lift is rolled on the attacker's technique.
constexpr Step kDeathValleyBomb[] = {
    Row(11, P(726, 2, -2, 1, Same), P(724, 21, 0, -1, Opp)),
    Row(31, P(918, 0, 2, 1, Same), P(873, 0, -68, 0, Opp)),
    Row(51, P(82, 0, 2, 1, Same), P(873, 0, -68, 0, Opp)),
    Row(61, P(764, -25, 8, 1, Same), P(874, -34, -80, 0, Opp)),
    Row(71, P(841, -33, -22, 1, Same), P(900, -60, -18, -1, Opp)),
    Row(81, P(922, -44, 8, 1, Same), P(904, -92, 10, 0, Opp)),
    // Rolled before row 31 first shows: a botch shows the row-11 pose.
    Slip(30, Attr::Skl, 10),
    // The landing before the damage, so the down time replaces what it added.
    At(80), Sound(Noise::Fall), Sound(Noise::Hit, 1), LandOnLine(), Cry(3), StunOut(), Hurt(Points(9)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), Heat(8, 5), HeavyPop(), Cut(20), DeadFrame(kLyingFaceDownFrame),
        SpecialBonus(),
};

constexpr Step kCutieSpecial[] = {
    Row(11, P(792, 10, 22, 1, Same), P(724, 39, 2, -2, Opp)),
    Row(31, P(82, 0, 2, 1, Same), P(873, 0, -68, 0, Opp)),
    Row(41, P(764, -15, 20, 1, Same), P(869, -36, -60, -2, Opp)),
    Row(61, P(842, -44, -11, 1, Same), P(858, -83, 4, -2, Opp)),
    Slip(45, Attr::Skl, 10),
    // No special cost and no bonus, in the special state or out of it.
    At(60), Sound(Noise::Impact), Sound(Noise::Fall), Cry(2), StunOut(), Hurt(Points(7)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
};

constexpr MoveCard kCards[] = {
    {kMoveSitoutSideKestrova, kSitoutSideSlam,
     {.at = 121, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 370}},
    // He stands free at once, on the last row's frame until his stance takes over.
    {kMoveJackknifePowerbomb, kJackknifePowerbomb, {.at = 181, .attackerAnim = kAnimStanding, .victimFrame = 372}},
    // Down on the mat with the victim: he keeps his stun points.
    {kMoveDeathValleyBomb, kDeathValleyBomb,
     {.at = 101, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Opp,
      .stunDrop = false}},
    {kMoveCutieSpecial, kCutieSpecial,
     {.at = 86, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372}},
};

}  // namespace

std::span<const MoveCard> SpecialLiftCards() { return kCards; }

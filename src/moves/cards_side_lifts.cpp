// The lifts taken from the victim's side, turned to face the attacker's way: the side
// backbreaker, the sidewalk slam and the gutwrench.
#include "moves/card_registry.h"
#include "moves/card_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// Taken from the side, turned to face the attacker's way and lifted across his body.
constexpr auto kAcrossTheBody = Steps({
    Row(11, P(793, 3, 20, 1, Same), P(735, 34, 0, -1, Opp)),
    Row(31, P(727, 3, 2, 1, Same), P(747, 16, 6, -1, Same)),
    Row(51, P(720, 3, 2, 1, Same), P(860, 6, -44, -1, Same)),
});

constexpr Step kAtTheTop = Row(81, P(746, 3, 2, 1, Same), P(857, 10, -52, -1, Same));

constexpr auto kSideBackbreaker = Join(kAcrossTheBody, {
    Slip(80, Attr::Skl, 10),
    kAtTheTop,
    // Across the knee; it rolls off onto the mat later.
    At(100), Sound(Noise::Impact), Cry(2), StunOut(), Hurt(Points(6)), Down(), SetDownTime(LostFrom(kFullHealth, 3)),
        Heat(7, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
    Row(101, P(788, 3, 20, 1, Same), P(842, 4, -22, -1, Same)),
    At(120), Sound(Noise::Fall), LandOnLine(),
    Row(121, P(795, 3, 20, 1, Same), P(824, 2, 16, -1, Same)),
});

constexpr auto kSidewalkSlam = Join(kAcrossTheBody, {
    Steer(50, 79, 1),
    Slip(70, Attr::Skl, 10),
    kAtTheTop,
    // Facing -x the attacker falls level with the victim, not 10 behind it.
    Row(101, P(754, AB(20, -30), 11, 1, Same), P(836, 30, -35, -1, Same)),
    At(115), Sound(Noise::Impact), Sound(Noise::Fall), Cry(2), StunOut(), Hurt(Points(8)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(Who::Attacker), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f),
        DeadFrame(kLyingFaceUpFrame),
    Row(116, P(805, 44, 48, 1, Same), P(833, 47, 4, -1, Same)),
});

constexpr Step kGutwrench[] = {
    Row(11, P(793, 3, 20, 1, Same), P(735, 34, 0, -1, Opp)),
    Row(31, P(720, 1, 0, 1, Same), P(876, 10, -44, -1, Opp)),
    Row(61, P(746, 7, 1, 1, Same), P(889, 0, -58, -1, Opp)),
    Slip(70, Attr::Skl, 10),
    Row(81, P(800, 7, 20, 1, Same), P(876, 11, -16, -1, Opp)),
    At(80), Sound(Noise::Impact), Cry(3), StunOut(), Hurt(Points(6)), Down(), SetDownTime(LostFrom(kFullHealth, 3)),
        Heat(7, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
    Row(106, P(794, 7, 20, 1, Same), P(886, 17, 14, -1, Opp)),
    At(105), Sound(Noise::Fall), LandOnLine(),
};

constexpr MoveCard kCards[] = {
    {kMoveSideBackbreaker, kSideBackbreaker,
     {.at = 136, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMoveSidewalkSlam, kSidewalkSlam,
     {.at = 136, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMoveGutwrench, kGutwrench,
     {.at = 121, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Same}},
};

}  // namespace

std::span<const MoveCard> SideLiftCards() { return kCards; }

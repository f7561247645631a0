// The throws that carry the victim up and over to land behind the attacker: the
// northern lights suplex, the flapjack, the reverse suplex and the back body drop.
#include "moves/card_registry.h"
#include "moves/card_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

constexpr Step kNorthernLightsSuplex[] = {
    Row(10, P(792, 10, 22, 1, Same), P(724, 39, 2, -2, Opp)),
    Row(30, P(764, -15, 20, 1, Same), P(869, -36, -60, -2, Opp)),
    Row(50, P(842, -44, -11, 1, Same), P(858, -83, 4, -2, Opp)),
    Slip(45, Attr::Skl, 10),
    // On its tick the victim is still shown at the top of the bridge.
    At(50), Sound(Snd::Impact), Sound(Snd::Fall), Pain(2), StunOut(), Damage(6), Down(), DownTime(kFullHealth, 3),
        Smash(), Heat(7, 5), Crowd(0.1f), DeadFrame(kLyingFaceUpFrame),
};

constexpr Step kFlapjack[] = {
    Row(10, P(792, 10, 22, 1, Same), P(724, 39, 2, -2, Opp)),
    Row(30, P(720, 6, 2, 1, Same), P(736, 19, -24, -2, Opp)),
    Steer(30, 49, 0),
    Row(50, P(764, -15, 21, 1, Same), P(864, -42, -56, -2, Opp)),
    Slip(50, Attr::Skl, 10),
    Row(65, P(833, -51, -18, 1, Same), P(885, -93, -28, -2, Opp)),
    At(75), Sound(Snd::Impact), Sound(Snd::Fall), Cut(20), Pain(3), StunOut(), Damage(6), Down(),
        DownTime(kFullHealth, 3), Smash(), Heat(7, 5), Crowd(0.1f), DeadFrame(kLyingFaceDownFrame), SpecialBonus(),
    Row(75, P(833, -71, 7, 1, Same), P(869, -123, -14, -2, Opp)),
};

constexpr Step kReverseSuplex[] = {
    Row(10, P(720, 3, 0, 1, Same), P(764, 28, 18, -2, Same)),
    Row(40, P(728, 0, 0, 1, Same), P(833, 28, -60, -1, Same)),
    // Before row 50: a botched tick still shows the row-40 pose.
    Slip(70, Attr::Skl, 10),
    Row(50, P(730, 0, 0, 1, Same), P(902, -6, -89, -1, Same)),
    Steer(50, 74, 0),
    Row(75, P(747, -6, 0, 1, Same), P(889, -36, -98, -1, Same)),
    Row(85, P(837, -51, -38, 1, Same), P(885, -102, -41, -1, Same)),
    At(95), Sound(Snd::Impact), DeadFrame(kLyingFaceDownFrame), Sound(Snd::Fall), Smash(Who::Attacker), Smash(),
        Pain(2), StunOut(), Damage(7), Down(), DownTime(kFullHealth, 3), Heat(7, 8), Crowd(0.1f), SpecialBonus(),
    Row(95, P(822, -76, 16, 1, Same), P(882, -123, 14, -1, Same)),
};

constexpr Step kBackBodyDrop[] = {
    Row(10, P(804, 10, 20, 1, Same), P(727, 45, 0, -1, Opp)),
    Row(30, P(720, 6, 0, 1, Same), P(727, 19, -30, -1, Opp)),
    Slip(45, Attr::Str, 10),
    Steer(30, 44, 0),
    Row(45, P(731, 6, 0, 1, Same), P(883, -22, -86, -1, Opp)),
    Row(55, P(730, 6, 0, 1, Same), P(896, -60, -42, -1, Opp)),
    At(65), Sound(Snd::Impact), Sound(Snd::Fall), Pain(2), StunOut(), Damage(8), Down(), DownTime(kFullHealth, 2),
        Smash(), Heat(7, 5), Crowd(0.1f), DeadFrame(kLyingFaceUpFrame),
    Row(65, P(734, 6, 0, 1, Same), P(904, -68, 8, -1, Opp)),
};

constexpr MoveCard kCards[] = {
    {kMoveNorthernLightsSuplex, kNorthernLightsSuplex,
     {.after = 75, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372}},
    {kMoveFlapjack, kFlapjack,
     {.after = 95, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Same}},
    {kMoveReverseSuplex, kReverseSuplex,
     {.after = 115, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Opp}},
    // The attacker stays on his feet and is free at once.
    {kMoveBackBodyDrop, kBackBodyDrop,
     {.after = 75, .attackerAnim = kAnimStanding, .attackerFrame = kStandFrame, .victimFrame = 372}},
};

}  // namespace

std::span<const MoveCard> OverTheBackCards() { return kCards; }

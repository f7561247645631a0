// The throws that carry the victim up and over to land behind the attacker: the
// northern lights suplex, the flapjack, the reverse suplex and the back body drop.
#include "moves/card_registry.h"
#include "moves/card_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// This is the only throw here with no row after its impact, so the row-51 pose holds until the end
// at 76. The landing comes after SetDownTime, so what lies under the victim adds to the down time.
constexpr Step kNorthernLightsSuplex[] = {
    Row(11, P(792, 10, 22, 1, Same), P(724, 39, 2, -2, Opp)),
    Row(31, P(764, -15, 20, 1, Same), P(869, -36, -60, -2, Opp)),
    Row(51, P(842, -44, -11, 1, Same), P(858, -83, 4, -2, Opp)),
    Slip(45, Attr::Skl, 10),
    // On its tick the victim is still shown at the top of the bridge.
    At(50), Sound(Noise::Impact), Sound(Noise::Fall), Cry(2), StunOut(), Hurt(Points(6)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
};

// The flapjack shares its row-11 poses with the northern lights suplex and with the spinebuster in
// the slams. Of these four throws, it alone calls Cut(20) and Cry(3). Steer(30, 49, 0) is listed
// between the rows at 31 and 51.
constexpr Step kFlapjack[] = {
    Row(11, P(792, 10, 22, 1, Same), P(724, 39, 2, -2, Opp)),
    Row(31, P(720, 6, 2, 1, Same), P(736, 19, -24, -2, Opp)),
    Steer(30, 49, 0),
    Row(51, P(764, -15, 21, 1, Same), P(864, -42, -56, -2, Opp)),
    Slip(50, Attr::Skl, 10),
    Row(66, P(833, -51, -18, 1, Same), P(885, -93, -28, -2, Opp)),
    At(75), Sound(Noise::Impact), Sound(Noise::Fall), Cut(20), Cry(3), StunOut(), Hurt(Points(6)), Down(),
        SetDownTime(LostFrom(kFullHealth, 3)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f),
        DeadFrame(kLyingFaceDownFrame), SpecialBonus(),
    Row(76, P(833, -71, 7, 1, Same), P(869, -123, -14, -2, Opp)),
};

// This is the one throw here that also lands the attacker. Both landings come before SetDownTime,
// so LostFrom(kFullHealth, 3) is the down time that stays. The victim faces Same in every row, and
// the end sets it to Opp.
constexpr Step kReverseSuplex[] = {
    Row(11, P(720, 3, 0, 1, Same), P(764, 28, 18, -2, Same)),
    Row(41, P(728, 0, 0, 1, Same), P(833, 28, -60, -1, Same)),
    // Before row 51: a botched tick still shows the row-41 pose.
    Slip(70, Attr::Skl, 10),
    Row(51, P(730, 0, 0, 1, Same), P(902, -6, -89, -1, Same)),
    Steer(50, 74, 0),
    Row(76, P(747, -6, 0, 1, Same), P(889, -36, -98, -1, Same)),
    Row(86, P(837, -51, -38, 1, Same), P(885, -102, -41, -1, Same)),
    At(95), Sound(Noise::Impact), DeadFrame(kLyingFaceDownFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(7)), Down(), SetDownTime(LostFrom(kFullHealth, 3)), Heat(7, 8),
        MoveCrowd(0.1f), SpecialBonus(),
    Row(96, P(822, -76, 16, 1, Same), P(882, -123, 14, -1, Same)),
};

// Its Slip is rolled against Attr::Str, where the other three throws use Attr::Skl, and its down
// time comes from LostFrom(kFullHealth, 2). At 8 points, it hurts most of the four.
constexpr Step kBackBodyDrop[] = {
    Row(11, P(804, 10, 20, 1, Same), P(727, 45, 0, -1, Opp)),
    Row(31, P(720, 6, 0, 1, Same), P(727, 19, -30, -1, Opp)),
    Slip(45, Attr::Str, 10),
    Steer(30, 44, 0),
    Row(46, P(731, 6, 0, 1, Same), P(883, -22, -86, -1, Opp)),
    Row(56, P(730, 6, 0, 1, Same), P(896, -60, -42, -1, Opp)),
    At(65), Sound(Noise::Impact), Sound(Noise::Fall), Cry(2), StunOut(), Hurt(Points(8)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f), DeadFrame(kLyingFaceUpFrame),
    Row(66, P(734, 6, 0, 1, Same), P(904, -68, 8, -1, Opp)),
};

// Three of these cards end with kAnimGetUp from frame 370. The back body drop ends with
// kAnimStanding from kStandFrame instead. Only the flapjack and the reverse suplex set victimFace.
constexpr MoveCard kCards[] = {
    {kMoveNorthernLightsSuplex, kNorthernLightsSuplex,
     {.at = 76, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372}},
    {kMoveFlapjack, kFlapjack,
     {.at = 96, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Same}},
    {kMoveReverseSuplex, kReverseSuplex,
     {.at = 116, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Opp}},
    // The attacker stays on his feet and is free at once.
    {kMoveBackBodyDrop, kBackBodyDrop,
     {.at = 76, .attackerAnim = kAnimStanding, .attackerFrame = kStandFrame, .victimFrame = 372}},
};

}  // namespace

std::span<const MoveCard> OverTheBackCards() { return kCards; }

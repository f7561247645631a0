// The moves that take the victim down from standing without a lift: the dragon screw,
// the leg takedown, the enziguri, the snapmare and the Russian legsweep.
#include "moves/card_registry.h"
#include "moves/card_phrases.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

// The dragon screw, unlike the leg takedown and snapmare, has a Slip on agility at tick 50, before
// its last lift row. The impact at 60 deals 5 points, puts the victim down and sets his down time
// from his health lost below full. Only the victim lands on the line.
constexpr Step kDragonScrew[] = {
    Row(11, P(726, 0, 0, 0, Same), P(749, 59, 2, -1, Opp)),
    Row(31, P(769, 8, 10, 0, Same), P(750, 59, 2, -1, Opp)),
    Row(41, P(860, 32, -14, 0, Opp), P(752, 78, 2, -1, Opp)),
    Slip(50, Attr::Agl, 10),
    Row(51, P(875, 41, -20, 0, Same), P(867, 89, -9, -1, Same)),
    At(60), Sound(Noise::Impact), Sound(Noise::Fall), DeadFrame(kLyingFaceUpFrame), Cry(2), StunOut(), Hurt(Points(5)),
        Down(), SetDownTime(LostFrom(kFullHealth, 2)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f),
    Row(61, P(876, 46, -2, 0, Same), P(861, 103, 14, -1, Same)),
};

// No botch roll: once started it lands unless the link breaks.
constexpr Step kLegTakedown[] = {
    Row(11, P(726, 0, 0, 0, Same), P(749, 59, 2, -1, Opp)),
    Row(31, P(792, -3, 20, 0, Same), P(752, 36, -1, -1, Opp)),
    Row(44, P(788, 1, 20, 0, Opp), P(746, -42, -7, -1, Same)),
    At(58), Sound(Noise::Impact), Sound(Noise::Fall), DeadFrame(kLyingFaceUpFrame), Cry(2), StunOut(), Hurt(Points(5)),
        Down(), SetDownTime(LostFrom(kFullHealth, 2)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f),
    Row(59, P(795, 1, 20, 0, Opp), P(828, -55, -1, -1, Same)),
};

// The enziguri is the only card here with a Cut. It puts the victim down face down at 65. At 81
// both wrestlers land on the line, the attacker included, because he is in the air too.
constexpr Step kEnziguri[] = {
    Row(11, P(749, 1, 0, 0, Same), P(727, 55, 1, -1, Opp)),
    Row(31, P(749, 1, 2, 0, Same), P(726, 55, 1, -1, Opp)),
    Row(51, P(152, 19, -3, -1, Same), P(726, 62, 2, 0, Opp)),
    Slip(60, Attr::Agl, 10),
    Row(66, P(259, 16, -2, -1, Same), P(306, 62, 4, 0, Opp)),
    // The kick: the damage comes in the air, the landing of both later.
    At(65), Sound(Noise::Hit, 2), DeadFrame(kLyingFaceDownFrame), Cut(20), Cry(2), StunOut(), Hurt(Points(5)), Down(),
        SetDownTime(LostFrom(kFullHealth, 2)), Heat(7, 5), MoveCrowd(0.1f),
    Row(81, P(262, 15, 25, -1, Same), P(360, 59, 0, 0, Opp)),
    At(81), Sound(Noise::Fall), LandOnLine(Who::Attacker), LandOnLine(),
};

// No botch roll either.
constexpr Step kSnapmare[] = {
    Row(11, P(798, 7, 20, 1, Opp), P(727, 38, -2, -1, Opp)),
    Row(31, P(792, 7, 20, 1, Opp), P(883, -7, -60, -1, Opp)),
    Row(46, P(793, 7, 20, 1, Opp), P(904, -52, -31, -1, Opp)),
    At(55), Sound(Noise::Impact), Sound(Noise::Fall), DeadFrame(kLyingFaceDownFrame), Cry(2), StunOut(),
        Hurt(Points(4)), Down(), SetDownTime(LostFrom(kFullHealth, 2)), LandOnLine(), Heat(7, 5), MoveCrowd(0.1f),
    Row(56, P(795, 7, 20, 1, Opp), P(860, -50, 12, -1, Opp)),
};

// A pose that changes only the frame. It passes kDash for both offsets and the layer and Keep for
// the facing, as the frame-only gut-kick row does, so position, layer and facing carry over from
// the row before.
constexpr Pose Frame(int frame) { return P(frame, kDash, kDash, kDash, Keep); }

// The heaviest card here: 7 points, a down-time factor of 3 instead of 2, and heat of 8 instead of
// 5. Its Slip at 65 rolls on Skl, where the others roll on Agl.
constexpr Step kRussianLegsweep[] = {
    Row(11, P(720, 0, 0, 1, Same), P(732, 7, 0, -2, Same)),
    Row(31, Frame(724), Frame(727)),
    Row(56, Frame(745), Frame(733)),
    Slip(65, Attr::Skl, 10),
    Row(66, P(840, -35, -24, 1, Same), P(824, -29, -29, -2, Same)),
    Row(76, P(860, -50, -10, 1, Same), P(829, -50, -16, -2, Same)),
    At(85), Sound(Noise::Impact), DeadFrame(kLyingFaceUpFrame), Sound(Noise::Fall), LandOnLine(Who::Attacker),
        LandOnLine(), Cry(2), StunOut(), Hurt(Points(7)), Down(), SetDownTime(LostFrom(kFullHealth, 3)), Heat(7, 8),
        MoveCrowd(0.1f),
    Row(86, P(822, -62, 16, 1, Same), P(856, -57, 2, -2, Same)),
};

// Each card's end tick comes after its last row. For example, the dragon screw's last row is at 61
// and its end at 81, and the legsweep's are at 86 and 106. The legsweep alone ends in kAnimGetUp
// with frame 370. Every victim ends on frame 372.
constexpr MoveCard kCards[] = {
    // The victim ends turned to face the attacker.
    {kMoveDragonScrew, kDragonScrew,
     {.at = 81, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372, .victimFace = Opp}},
    {kMoveLegTakedown, kLegTakedown,
     {.at = 71, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMoveEnziguri, kEnziguri,
     {.at = 91, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMoveSnapmare, kSnapmare,
     {.at = 71, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = 372}},
    {kMoveRussianLegsweep, kRussianLegsweep,
     {.at = 106, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372}},
};

}  // namespace

// The span views a namespace-scope array, so it stays valid for the whole run.
std::span<const MoveCard> TakedownCards() { return kCards; }

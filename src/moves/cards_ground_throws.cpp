// The throws from a grip on a downed man: the slingshot, the legs taken and the man flung
// into the ropes to land on his face. Measured as the ground holds measure, from the
// victim's start x, over the ground holds' base frames.
#include "combat/crowd_reactions.h"
#include "moves/card_registry.h"
#include "moves/ground_holds.h"
#include "state/anim_numbers.h"
#include "state/move_numbers.h"

using namespace card;
using enum Face;

namespace {

constexpr Step kSlingshot[] = {
    Row(16, P(727, 38, 0, 1, Opp), P(856, 5, 3, -1, Same)),
    Row(31, P(732, 39, 0, 1, Opp), P(905, 25, -7, -1, Same)),
    Row(51, P(762, 53, 20, 1, Opp), P(840, 26, -26, -1, Same)),
    Row(61, P(839, 88, 2, 0, Opp), P(736, 87, 2, 0, Same)),
    Row(76, P(841, 92, 2, 1, Opp), P(878, 138, -27, -1, Same)),
    Row(86, P(860, 89, 14, 1, Opp), P(869, 182, -14, -1, Same)),
    At(85), Sound(Noise::Fall), LandOnLine(), Cut(50), DeadFrame(kLyingFaceDownFrame), Cry(2), StunOut(),
        Hurt(Points(5)), Down(), SetDownTime(LostFrom(kFullHealth, 2) + 10), Heat(4, 2), MoveCrowd(kCrowdLowest),
};

constexpr MoveCard kCards[] = {
    {kMoveSlingshot, kSlingshot,
     {.at = 106, .attackerAnim = kAnimGetUp, .attackerFrame = 370, .victimFrame = 372, .victimFace = Opp},
     kGroundHolderBaseFrame, kGroundVictimBaseFrame, Anchor::Victim},
};

}  // namespace

std::span<const MoveCard> GroundThrowCards() { return kCards; }

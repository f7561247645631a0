#include "moves/standing_holds.h"

#include "state/anim_numbers.h"
#include "state/move_numbers.h"

using enum card::Face;

namespace {

constexpr int kSettledFrom = 11;
constexpr int kHolderBaseFrame = 700, kVictimBaseFrame = 710;   // the lock-up pair
constexpr int kReleasedVictimFrame = 10;                        // upright, on its feet

// A cell is {frame, dx, dy, layer, facing}; Opp is the victim facing the holder.
constexpr HoldCard kCards[] = {
    // The victim, facing the holder, raised at each squeeze.
    {kMoveChokeHold, {{725, 5, 0, 1, Same}, {784, 40, 20, -1, Opp}}, {{728, 5, 0, 1, Same}, {733, 30, -7, -1, Opp}},
     HoldDamage::OnePointWhileAboveZero, 3},
    // Lifted higher and drawn in at each squeeze.
    {kMoveViciousChokeHold, {{725, 5, 0, 1, Same}, {784, 40, 20, -1, Opp}},
     {{730, 5, 0, 1, Same}, {724, 25, -36, -1, Opp}}, HoldDamage::OnePointWhileAboveZero, 3},
    // Each squeeze is a butt that knocks the victim back and may cut.
    {kMoveHeadbutts, {{722, 5, 0, 1, Same}, {724, 52, 0, -1, Opp}}, {{724, 5, 0, 1, Same}, {726, 61, 0, -1, Opp}},
     HoldDamage::OnePointWhileAboveZero, 3, kHoldHitBeforeSqueeze | kHoldBladeAfterSqueeze},
    // From behind, both facing the same way.
    {kMoveViciousSleeperHold, {{725, 5, 0, 1, Same}, {766, 31, 22, -1, Same}},
     {{728, 5, 0, 1, Same}, {746, 28, 0, -1, Same}}, HoldDamage::OnePointWhileAboveZero, 3},
    // As the vicious sleeper hold, from closer in.
    {kMoveSleeperHold, {{721, 5, 0, 1, Same}, {732, 21, 2, -1, Same}}, {{728, 5, 0, 1, Same}, {746, 28, 0, -1, Same}},
     HoldDamage::OnePointWhileAboveZero, 3},
    // The victim lifted at each squeeze; it gives up more readily.
    {kMoveBearHug, {{724, 1, 0, 1, Same}, {720, 25, -3, -1, Opp}}, {{728, 1, 0, 1, Same}, {735, 13, -25, -1, Opp}},
     HoldDamage::OnePointWhileAboveZero, 2},
};

// The holder ends in its own standing frame: the frame table's entry 0 is no pose at all.
constexpr HoldRelease kRelease{.holderFrame = kOwnStandFrame,
                               .holderAnim = kAnimStanding,
                               .holderReady = 1,
                               .victimFrame = kReleasedVictimFrame,
                               .victimAnim = kAnimStanding,
                               .victimReady = 1,
                               .victimFacesStart = false,
                               .victimStunned = true,
                               .victimDownTimeDrawn = false,
                               .shuffleSound = false};

constexpr HoldFamily kFamily{.settledFrom = kSettledFrom,
                             .crowdTick = 0,
                             .anchorOnVictim = false,
                             .holderPinnedToStart = true,
                             .holderBaseFrame = kHolderBaseFrame,
                             .victimBaseFrame = kVictimBaseFrame,
                             .release = kRelease,
                             .cards = kCards};

}  // namespace

const HoldFamily& StandingHoldFamily() { return kFamily; }

void StandingHold(int cyc) { RunHold(kFamily, cyc); }

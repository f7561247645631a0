#include "moves/standing_holds.h"

#include "state/anim_numbers.h"

using enum card::Face;

namespace {

constexpr int kSettled = 10;
constexpr int kHolderBaseFrame = 700, kVictimBaseFrame = 710;   // the lock-up pair
constexpr int kReleasedVictimFrame = 10;                        // upright, on its feet

// A cell is {frame, dx, dy, layer, facing}; Opp is the victim facing the holder.
constexpr HoldCard kCards[] = {
    // 300 "Choke Hold": the victim, facing the holder, raised at each squeeze.
    {300, {{725, 5, 0, 1, Same}, {784, 40, 20, -1, Opp}}, {{728, 5, 0, 1, Same}, {733, 30, -7, -1, Opp}},
     HoldDamage::OnePointWhileAboveZero, 3},
    // 301 "Vicious Choke Hold": lifted higher and drawn in at each squeeze.
    {301, {{725, 5, 0, 1, Same}, {784, 40, 20, -1, Opp}}, {{730, 5, 0, 1, Same}, {724, 25, -36, -1, Opp}},
     HoldDamage::OnePointWhileAboveZero, 3},
    // 302 "Headbutts": each squeeze is a butt that knocks the victim back and may cut.
    {302, {{722, 5, 0, 1, Same}, {724, 52, 0, -1, Opp}}, {{724, 5, 0, 1, Same}, {726, 61, 0, -1, Opp}},
     HoldDamage::OnePointWhileAboveZero, 3, kHoldHitBeforeSqueeze | kHoldBladeAfterSqueeze},
    // 303 "Vicious Sleeper Hold": from behind, both facing the same way.
    {303, {{725, 5, 0, 1, Same}, {766, 31, 22, -1, Same}}, {{728, 5, 0, 1, Same}, {746, 28, 0, -1, Same}},
     HoldDamage::OnePointWhileAboveZero, 3},
    // 304 "Sleeper Hold": as 303 from closer in.
    {304, {{721, 5, 0, 1, Same}, {732, 21, 2, -1, Same}}, {{728, 5, 0, 1, Same}, {746, 28, 0, -1, Same}},
     HoldDamage::OnePointWhileAboveZero, 3},
    // 305 "Bear Hug": the victim lifted at each squeeze; it gives up more readily.
    {305, {{724, 1, 0, 1, Same}, {720, 25, -3, -1, Opp}}, {{728, 1, 0, 1, Same}, {735, 13, -25, -1, Opp}},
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

constexpr HoldFamily kFamily{.settled = kSettled,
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

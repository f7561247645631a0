// The one engine behind every hold, standing or on the mat. A hold has no impact and no
// end tick: the holder keeps the victim in a hold pose, squeezes once per wrench cycle,
// loops back and rolls once per cycle whether the victim taps out, until its timer
// (pWrenchTim of the holder) runs out. What differs between the standing holds and the
// holds on a downed man is told by a family descriptor; what differs between two holds of
// one family is a row of that family's hold table.
#pragma once

#include <span>

#include "moves/move_card.h"
#include "state/frame_numbers.h"

// One wrestler's pose in a hold stage. x is measured from the family's anchor and
// mirrored with the holder's start facing; dy and layer are added to the holder's start
// depth and layer; the facing is measured from the holder's start facing (never Keep).
struct HoldPose {
    int frame;
    int dx, dy, layer;
    card::Face face;
    // The victim drawn one layer further forward when the holder's slot number is the
    // higher one, so the two bodies overlap the same way whichever slot draws first.
    bool layerBySlotOrder = false;
};

struct HoldStage {
    HoldPose holder, victim;
};

// What a squeeze takes from the victim's health.
enum class HoldDamage {
    OnePoint,               // one point, whatever is left
    OnePointWhileAboveZero  // one point from a positive health; 0 stays 0
};

// Effects beyond the plain squeeze (damage, cry 1 or 2, heat), as bits.
enum HoldExtra : unsigned {
    kHoldPlain = 0,
    kHoldHitBeforeSqueeze = 1u << 0,  // a hit sound before the damage (head butts)
    kHoldBladeAfterSqueeze = 1u << 1,  // a cut roll after the heat change
    kHoldHitAndLandAfterSqueeze = 1u << 2,  // a hit sound, then the victim's landing
    kHoldTapCryEveryLoop = 1u << 3,  // the tap-out cry at every loop, tap or not
    kHoldDoubleWear = 1u << 4,  // the timer wears one more tick every tick
    kHoldNoSqueezeCry = 1u << 5,
    kHoldHitAndBladeAfterSqueeze = 1u << 6,  // a hit sound, then a cut roll (blows to the face)
};

struct HoldCard {
    int anim;          // the hold's move number (state/move_numbers.h), also its animation
    HoldStage hold;    // shown once the hold has settled
    HoldStage wrench;  // shown after the squeeze of each cycle
    HoldDamage damage;
    int tapFactor;     // the tap roll is one in (victim's health + 5) x tapFactor
    unsigned extras = kHoldPlain;
};

// Where both wrestlers go when the hold ends; a frame may be kOwnStandFrame.
struct HoldRelease {
    int holderFrame, holderAnim, holderReady;
    int victimFrame, victimAnim, victimReady;
    bool victimFacesStart;      // the victim turned back to its own start facing
    bool victimStunned;         // its stun points emptied, so it falls at its next turn
    bool victimDownTimeDrawn;   // it stays down 0 to (200 - health) - 1 ticks
    bool shuffleSound;
};

struct HoldFamily {
    // The hold pose shows and the victim is put up for the referee from T >= settledFrom
    // on, as a row from its first tick; each loop sends T back to settledFrom.
    int settledFrom;
    int crowdTick;              // the holder's crowd reaction, 0 for none
    bool anchorOnVictim;        // x measured from the victim's start x, not the holder's
    bool holderPinnedToStart;   // the base pose puts the holder back on its start x and
                                // facing; otherwise its start x follows it
    int holderBaseFrame, victimBaseFrame;
    HoldRelease release;
    std::span<const HoldCard> cards;
};

// Cycle lengths: the squeeze comes at T = wrencher, the wrench pose shows from the tick
// after it, and the loop comes at T = 2 x wrencher + 1.
constexpr int kWrenchCycle = 55, kSpecialWrenchCycle = 35;
// A human holder's Grab keeps this much time on the timer.
constexpr int kHoldLetGoTicks = 5;
// The random drain of the timer: one chance in kHoldDrainOdds of kHoldDrain more.
constexpr int kHoldDrainOdds = 200, kHoldDrain = 100;
// What the tag window lets the partners do: act in the ring for this many ticks.
constexpr int kHoldComeInTicks = 200;
// The chance argument of a squeeze's cut roll.
constexpr int kHoldBladeChance = 10;
// An injured victim taps out with one chance in this.
constexpr int kInjuredTapOdds = 2;

// The card of anim in the family, nullptr when it has none.
const HoldCard* FindHoldCard(const HoldFamily& family, int anim);

// The per-tick upkeep every hold runs first: the crowd, the tag window, the cycle length,
// the base pose, the victim put up for the referee, the timer and the release. Returns
// false when it released the hold.
bool HoldUpkeep(const HoldFamily& family, int cyc, int v);

// One tick of the hold card that pAnim(cyc) names, the upkeep first. A holder whose link
// is gone (the victim fell out of it) lets go at once and touches nobody else.
void RunHold(const HoldFamily& family, int cyc);

/*
 * Animates what a wrestler does with weapons and items in hand: bending to pick one up, showing a
 * weapon off, putting it down, lighting broken items and setting an item back up. Each block steps
 * a table of pose rows on the slot's animation tick and does its one effect at a fixed tick or
 * within a window of ticks. Picking up links both ends, the slot's pHolding or pCarrying and the
 * weapon's or item's carrier, and switches the stand and run frames to the carrying pose. Both
 * pick-ups need empty hands, so they never leave a slot holding two things at once.
 */
#include "anim/props_in_hand.h"

#include <algorithm>

#include "combat/blow.h"
#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "combat/harm.h"
#include "combat/item_knocks.h"
#include "combat/props.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/weapons.h"
#include "stepping/pose_rows.h"

namespace {

// Item type that liftItem never lifts.
constexpr int kAnnounceTable = 0;
// Walking speed given to a wrestler while he carries an item.
constexpr float kCarriedSpeed = 1.0f;
constexpr int kBurnedStun = 5, kBurnedHealth = 5;
constexpr int kBurnGoreLeast = 100, kBurnGoreMost = 400;
constexpr int kFireCheer = 5;

// The bending poses.
constexpr int kBendFrame = 70, kCrouchFrame = kFirstCrouchFrame + 1, kLowFrame = kFirstCrouchFrame,
              kHandsUpFrame = kFirstCrouchFrame + 3;
constexpr int kBackUpFrame = 60, kWeaponDownFrame = 50, kLiftFrame = 20;
// Offsets into a weapon's nine holding poses.
constexpr int kShowOffPose = 7, kLoweredPose = 6;

// Counts as empty only when he neither carries an item nor holds a weapon.
bool handsEmpty(int cyc) { return pCarrying[cyc] == 0 && pHolding[cyc] == 0; }

// A belt is carried in the wrestler's own belt stance, anything else in its kind's pose.
int holdingPose(int cyc, int kind) {
    // A belt's pose is the base of his belt stance plus that belt's own offset.
    if (kind >= kFirstBelt && kind <= kLastBelt) return Lookup(BeltStance, pBeltStyle[cyc]) + Lookup(BeltOff, kind);
    return Lookup(weapFrame, kind);
}

// Takes the first free weapon in reach, scanning 1 to no_weaps but no further than kMaxWeapons;
// returns true only when one was taken, so PickUp can stop the bend there.
bool takeWeapon(int cyc) {
    const int count = std::min(no_weaps, kMaxWeapons);
    for (int w = 1; w <= count; ++w) {
        if (weapCarrier[w] != 0 || !handsEmpty(cyc) || !ReachesWeapon(cyc, w)) continue;
        plat::playSound(sShuffle);
        pHolding[cyc] = w;
        weapCarrier[w] = cyc;
        // Both frames change, so he shows the weapon whether he stands or runs.
        pStandFrame[cyc] = pRunFrame[cyc] = holdingPose(cyc, weapType[w]);
        pAnimTim[cyc] = 0;
        // With the tick reset, the next steps run the show-off in WeaponReady.
        pAnim[cyc] = kAnimWeaponReady;
        pReady[cyc] = 0;
        pWeapFoc[cyc] = 0;
        pWalkAtt[cyc] = TruncRnd(0.0f, static_cast<float>(no_atts));
        return true;
    }
    return false;
}

// Unlike a weapon, a lifted item leaves the bend running to its end.
void liftItem(int cyc) {
    const int count = std::min(no_items, kMaxItems);
    for (int k = 1; k <= count; ++k) {
        if (iCarrier[k] != 0 || iType[k] == kAnnounceTable || !handsEmpty(cyc) || !ReachesItem(cyc, k)) continue;
        plat::playSound(sShuffle);
        pCarrying[cyc] = k;
        iCarrier[k] = cyc;
        pStandFrame[cyc] = pRunFrame[cyc] = Lookup(iCarry, iType[k]);
        pSpeed[cyc] = kCarriedSpeed;
        pItemFoc[cyc] = 0;
        pWalkAtt[cyc] = TruncRnd(0.0f, static_cast<float>(no_atts));
        return;
    }
}

// Lifting a burning item burns the hands: the wrestler reels back and lets it fall.
constexpr blow::Effect kBurnedByTheItem[] = {
    blow::Cry(3),
    blow::Stun(blow::Points(kBurnedStun)),
    blow::Hurt(blow::Points(kBurnedHealth)),
    blow::Sell(kAnimSellB),
    blow::LetGo(),
    blow::GoreRolled(kBurnGoreLeast, kBurnGoreMost),
    blow::Heat(0, 1),
};

// Has no attacker; the harm is counted as a burn.
void burnedByTheItem(int cyc) { DealBlow(kBurnedByTheItem, {.victim = cyc, .cause = kHarmBurn}); }

// The item is marked burning in its state and its frame, and the crowd pops.
void setItemAlight(int cyc, int k) {
    SetItemAlight(k);
    iFrame[k] = kBurning;
    Pop(cyc, kFireCheer, 1.0f);
}

}  // namespace

// The windows below use the tick as read before the pose rows are stepped.
void PickUp(int cyc) {
    const int t = pAnimTim[cyc];
    static constexpr pose::Row kBend[] = {
        {0, {kBendFrame}}, {16, {kCrouchFrame}}, {41, {kOwnStandFrame}}, pose::StandFree(kPickEnds)};
    pose::Step(kBend, cyc);
    // A weapon ends the bend at once, and the weapon's own block shows it off.
    if (t >= kPickWeaponFrom && t <= kPickWeaponTo && takeWeapon(cyc)) return;
    // Retried on every tick of the window, so an item that comes into reach late is still lifted;
    // once his hands are full, liftItem does nothing.
    if (t >= kPickItemFrom && t <= kPickItemTo) liftItem(cyc);
    const int item = pCarrying[cyc];
    // Checked on this one tick only: an item lifted after it does not burn him.
    if (t == kPickBurnsAt && item > 0 && Lookup(iState, item) == kBurning) burnedByTheItem(cyc);
}

void PutItemDown(int cyc) {
    static constexpr pose::Row kPutDown[] = {
        {0, {kBendFrame}}, {11, {kLowFrame}}, {31, {kBendFrame}}, pose::StandFree(kItemDownEnds)};
    pose::Step(kPutDown, cyc);
    // The item leaves his hands at kItemDownAt, partway through the pose rows.
    if (pAnimTim[cyc] == kItemDownAt) Drop(cyc);
}

void SetAlight(int cyc) {
    static constexpr pose::Row kLight[] = {
        {0, {kBendFrame}},    {11, {kCrouchFrame}}, {31, {kHandsUpFrame}},
        {46, {kBackUpFrame}}, pose::StandFree(kSetAlightEnds)};
    pose::Step(kLight, cyc);
    // Every broken item in reach catches, not only the first.
    if (pAnimTim[cyc] == kSetAlightAt && pCarrying[cyc] == 0) {
        // Lights every uncarried broken item in reach on the same tick.
        const int count = std::min(no_items, kMaxItems);
        for (int k = 1; k <= count; ++k)
            if (iCarrier[k] == 0 && iState[k] == kBroken && ReachesItem(cyc, k)) setItemAlight(cyc, k);
    }
}

void WeaponReady(int cyc) {
    static constexpr pose::Row kShowOff[] = {{0, {OwnWeaponPose(kShowOffPose)}},
                                             {21, {OwnWeaponPose(kLoweredPose)}},
                                             {36, {OwnWeaponPose(0)}},
                                             pose::StandFree(kWeaponReadyEnds)};
    pose::Step(kShowOff, cyc);
}

void PutWeaponDown(int cyc) {
    // The weapon is dropped by the row's own action when the tick reaches kWeaponDownAt.
    static constexpr pose::Row kDown[] = {{0, {OwnWeaponPose(kLoweredPose)}},
                                          {kWeaponDownAt, {kWeaponDownFrame}, Drop},
                                          pose::StandFree(kWeaponDownEnds)};
    pose::Step(kDown, cyc);
}

void SetItemUp(int cyc) {
    static constexpr pose::Row kSetUp[] = {
        {0, {kLiftFrame}}, {16, {kBendFrame}}, {31, {kCrouchFrame}}, pose::StandFree(kItemSetUpEnds)};
    pose::Step(kSetUp, cyc);
    const int k = pCarrying[cyc];
    // The bound check keeps k inside the item arrays before any of them is indexed.
    if (pAnimTim[cyc] == kItemMendAt && k > 0 && k <= kMaxItems) {
        // A mended item no longer burns: its fire must not crackle on for the rest of the
        // match.
        if (iState[k] == kBurning) {
            // Stops the fire's sound channel and clears it, so a later mend finds no channel to
            // stop.
            plat::stopChannel(chFire[k]);
            chFire[k] = 0;
        }
        // State and frame both go back to intact, just as both were set to burning when it was
        // lit.
        iState[k] = kIntact;
        iFrame[k] = kIntact;
        plat::playSound(Lookup(iSound, iType[k]));
    }
    // Down on the floor again, whole and in the way.
    if (pAnimTim[cyc] == kItemSetDownAt) Drop(cyc);
}

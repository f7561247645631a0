// Picking up, putting down, setting alight and setting up the arena's props: what ends
// up in whose hands, in which pose, and when each action hands the slot back.
#include <gtest/gtest.h>

#include <vector>

#include "anim/anims.h"
#include "anim/props_in_hand.h"
#include "state/items.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"
#include "fight_fixture.h"

namespace {

// Weapon kinds go in weapType and item kinds in iType, so the two lists are numbered
// independently.
constexpr int kChair = 1, kHardcoreBelt = 5, kTacks = 8;
constexpr int kAnnounceTable = 0, kWoodenTable = 1, kLadder = 7;

// Props tests act through slot 1 alone, standing at the ring's x 0, so every prop position can be
// given relative to its feet.
class PropsInHand : public Fight {
protected:
    // Zeroing no_items and no_weaps drops props left by an earlier case. Slot 1 is placed again at
    // x 0, depth 250. Its own speed is set to 2 in both pDefSpeed and pSpeed, so the tests can
    // tell the restored speed 2 from the carrying speed 1.
    void SetUp() override {
        Fight::SetUp();
        no_items = no_weaps = 0;
        Place(1, 0, 250, 0);
        pDefSpeed[1] = pSpeed[1] = 2.0f;
        pStandStyle[1] = pRunStyle[1] = 1;
        pBeltStyle[1] = 2;
    }
    // Appends a loose weapon (carrier 0), numbered from 1 in the order added; the cases'
    // wantWeapon values count on the first one being 1.
    static int AddWeapon(int kind, float x, float y) {
        const int w = ++no_weaps;
        weapType[w] = kind;
        weapX[w] = x;
        weapY[w] = y;
        weapCarrier[w] = 0;
        return w;
    }
    // Appends a loose item the same way; its state also becomes its shown frame, so kBroken or
    // kBurning both marks the item and shows it.
    static int AddItem(int kind, float x, float y, int state) {
        const int k = ++no_items;
        iType[k] = kind;
        iX[k] = x;
        iY[k] = y;
        iState[k] = iFrame[k] = state;
        iCarrier[k] = 0;
        return k;
    }
    // Runs slot 1's action from its start until it hands the slot back or moves on to
    // anything but showing off a weapon.
    static int RunUntilFree(int anim) {
        Start(1, anim);
        int ticks = 0;
        // kAnimWeaponReady counts as still in the pick-up, because taking a weapon goes straight
        // into showing it off. The 200-tick cap ends the loop if the slot is never handed back.
        while (pReady[1] == 0 && (pAnim[1] == anim || pAnim[1] == kAnimWeaponReady) && ticks < 200) {
            Steps(1);
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace

// Each case lays props near slot 1's feet and checks what ends up in hand and how long it takes.
// An empty-handed bend frees the slot after 55 ticks. Taking a weapon frees it after 56.
TEST_F(PropsInHand, WhatAPickUpTakes) {
    struct Prop {
        bool weapon;
        int kind;
        float dx, dy;
        int state;
    };
    struct Case {
        const char* what;
        std::vector<Prop> props;
        int wantWeapon, wantItem;   // slot taken (0 none)
        int wantEndAnim;
        int wantTicks;              // until the slot is free again
    };
    const Case cases[] = {
        {"nothing in reach: the whole bend, empty-handed", {{true, kChair, 60, 0, 0}}, 0, 0, kAnimStanding, 55},
        {"a chair at the feet", {{true, kChair, 10, 0, 0}}, 1, 0, kAnimStanding, 11 + 45},
        {"the lower-numbered of two weapons", {{true, kTacks, -5, 2, 0}, {true, kChair, 5, 0, 0}}, 1, 0,
         kAnimStanding, 56},
        {"a weapon before an item", {{false, kWoodenTable, 0, 0, 0}, {true, kChair, 0, 0, 0}}, 1, 0, kAnimStanding,
         56},
        {"a ladder lifted overhead", {{false, kLadder, 20, 5, 0}}, 0, 1, kAnimStanding, 55},
        {"a broken table lifted all the same", {{false, kWoodenTable, 20, 5, kBroken}}, 0, 1, kAnimStanding, 55},
        {"never the announce table", {{false, kAnnounceTable, 0, 0, 0}}, 0, 0, kAnimStanding, 55},
        {"a burning table burns the hands", {{false, kWoodenTable, 0, 0, kBurning}}, 0, 0, kAnimSellB, 35},
        // The box reaches 10 in front of the prop, and the kind's top plus 5 behind it.
        {"weapon exactly 10 behind the feet", {{true, kChair, 0, -10, 0}}, 0, 0, kAnimStanding, 55},
        {"weapon 9 behind the feet", {{true, kChair, 0, -9, 0}}, 1, 0, kAnimStanding, 56},
        {"weapon at the far edge of its top", {{true, kChair, 0, 25, 0}}, 0, 0, kAnimStanding, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs again so that each case starts from a fresh fight, with no props from the
        // case before.
        SetUp();
        for (const Prop& p : c.props) {
            // Props are added in the order listed, so in the weapon-before-item case the table is
            // item 1 and the chair is weapon 1.
            if (p.weapon) AddWeapon(p.kind, wX[1] + p.dx, pY[1] + p.dy);
            else AddItem(p.kind, wX[1] + p.dx, pY[1] + p.dy, p.state);
        }
        const int ticks = RunUntilFree(kAnimPickUp);
        // These are the hit points and health the fight setup gives slot 1; the burning table
        // takes 5 from each.
        const int ownHP = 25, ownHealth = 200;
        EXPECT_EQ(pHolding[1], c.wantWeapon);
        EXPECT_EQ(pCarrying[1], c.wantItem);
        if (c.wantWeapon > 0) {
            EXPECT_EQ(weapCarrier[c.wantWeapon], 1);
        }
        if (c.wantItem > 0) {
            EXPECT_EQ(iCarrier[c.wantItem], 1);
            EXPECT_FLOAT_EQ(pSpeed[1], 1.0f) << "an item fixes the walking speed";
            // While carrying, the standing frame comes from the item kind's iCarry entry.
            EXPECT_EQ(pStandFrame[1], iCarry[iType[c.wantItem]]);
        }
        // A burning table is never taken. Slot 1 goes into kAnimSellB instead, and that ends after
        // 35 ticks rather than 55. Its speed stays at 2 because nothing was carried.
        if (c.wantEndAnim == kAnimSellB) {
            EXPECT_EQ(pAnim[1], kAnimSellB);
            EXPECT_EQ(pHP[1], ownHP - 5);
            EXPECT_EQ(pHealth[1], ownHealth - 5);
            EXPECT_EQ(iCarrier[1], 0) << "the burning table is let go";
            EXPECT_FLOAT_EQ(pSpeed[1], 2.0f);
        } else {
            EXPECT_EQ(pAnim[1], kAnimStanding);
        }
        EXPECT_EQ(ticks, c.wantTicks);
    }
}

// The pick-up is stopped at kPickWeaponFrom, the tick it turns into showing the weapon. A chair or
// tacks take their kind's weapFrame pose. The hardcore belt takes BeltStance for belt style 2, set
// in SetUp, plus that belt's BeltOff.
TEST_F(PropsInHand, AWeaponIsHeldInItsKindsPoseABeltInTheWrestlersBeltStance) {
    const struct {
        int kind;
        int wantStand;
    } cases[] = {
        {kChair, weapFrame[kChair]},
        {kTacks, weapFrame[kTacks]},
        {kHardcoreBelt, BeltStance[2] + BeltOff[kHardcoreBelt]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        // At x 0 and depth 250 the weapon lies right at slot 1's feet.
        AddWeapon(c.kind, 0, 250);
        pWeapFoc[1] = 1;
        Start(1, kAnimPickUp);
        Steps(kPickWeaponFrom);
        ASSERT_EQ(pAnim[1], kAnimWeaponReady);
        EXPECT_EQ(pAnimTim[1], 0) << "the show-off starts in the same tick";
        EXPECT_EQ(pFrame[1], weapFrame[c.kind] + 7);
        EXPECT_EQ(pStandFrame[1], c.wantStand);
        EXPECT_EQ(pRunFrame[1], c.wantStand);
        // The pick-up clears the focus flag it was given and picks a walking attack in the range 0
        // to no_atts - 1.
        EXPECT_EQ(pWeapFoc[1], 0);
        EXPECT_GE(pWalkAtt[1], 0);
        EXPECT_LT(pWalkAtt[1], no_atts);
    }
}

// Each action lets go at its own tick and frees the slot at its own end tick. Every check stops
// one tick short and then steps once more, so both edges are pinned down.
TEST_F(PropsInHand, PuttingThingsDownLetsGoAtTheirTickAndFreesTheSlotAtTheEnd) {
    struct Case {
        const char* what;
        int anim;
        bool weapon;
        int letGoAt, endsAt;
    };
    const Case cases[] = {
        {"item put down", kAnimPutItemDown, false, kItemDownAt, kItemDownEnds},
        {"weapon put down", kAnimPutWeaponDown, true, kWeaponDownAt, kWeaponDownEnds},
        {"broken item set up again", kAnimSetItemUp, false, kItemSetDownAt, kItemSetUpEnds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.weapon) {
            const int w = AddWeapon(kChair, 0, 250);
            pHolding[1] = w;
            weapCarrier[w] = 1;
        } else {
            // The item is broken so that the set-up case has something to make whole again. Its
            // carrying speed of 1 is set by hand, as a pick-up would leave it.
            const int k = AddItem(kWoodenTable, 0, 200, kBroken);
            pCarrying[1] = k;
            iCarrier[k] = 1;
            pSpeed[1] = 1.0f;
        }
        Start(1, c.anim);
        Steps(c.letGoAt - 1);
        EXPECT_EQ(pHolding[1] + pCarrying[1], 1) << "still in hand the tick before";
        Steps(1);
        EXPECT_EQ(pHolding[1] + pCarrying[1], 0);
        // Once empty-handed, the standing frame goes back to the plain Stance for stand style 1.
        EXPECT_EQ(pStandFrame[1], Stance[1]);
        Steps(c.endsAt - c.letGoAt - 1);
        EXPECT_EQ(pReady[1], 0);
        Steps(1);
        EXPECT_EQ(pReady[1], 1);
        EXPECT_EQ(pAnim[1], kAnimStanding);
        if (c.anim == kAnimSetItemUp) {
            EXPECT_EQ(iState[1], kIntact);
            EXPECT_EQ(iFrame[1], kIntact);
        }
        if (c.weapon) {
            EXPECT_EQ(pFrame[1], 50);
        }
        EXPECT_FLOAT_EQ(pSpeed[1], 2.0f) << "the own speed, whatever was let go";
    }
}

// Of the five items, only left and right are broken, loose and within reach. The item called whole
// is intact, far lies 200 away, and carried is in slot 2's hands, so these three stay as they
// were.
TEST_F(PropsInHand, SettingAlightCatchesEveryBrokenItemInReachAndNothingElse) {
    const int left = AddItem(kWoodenTable, -10, 252, kBroken);
    const int right = AddItem(kWoodenTable, 10, 248, kBroken);
    const int whole = AddItem(kWoodenTable, 0, 250, kIntact);
    const int far = AddItem(kWoodenTable, 200, 250, kBroken);
    const int carried = AddItem(kLadder, 0, 250, kBroken);
    iCarrier[carried] = 2;
    Start(1, kAnimSetAlight);
    Steps(kSetAlightAt - 1);
    EXPECT_EQ(iState[left], kBroken);
    Steps(1);
    EXPECT_EQ(iState[left], kBurning);
    EXPECT_EQ(iFrame[left], kBurning);
    EXPECT_EQ(iState[right], kBurning);
    EXPECT_EQ(iState[whole], kIntact) << "a whole item cannot be set alight";
    EXPECT_EQ(iState[far], kBroken);
    EXPECT_EQ(iState[carried], kBroken);
    Steps(kSetAlightEnds - kSetAlightAt);
    EXPECT_EQ(pReady[1], 1);
}

// The action still runs, but at kSetAlightAt the broken table at slot 1's feet stays unlit because
// slot 1 is carrying something.
TEST_F(PropsInHand, AWrestlerCarryingSomethingSetsNothingAlight) {
    const int table = AddItem(kWoodenTable, 0, 250, kBroken);
    const int carried = AddItem(kWoodenTable, 0, 200, kBroken);
    pCarrying[1] = carried;
    iCarrier[carried] = 1;
    Start(1, kAnimSetAlight);
    Steps(kSetAlightAt);
    EXPECT_EQ(iState[table], kBroken);
}

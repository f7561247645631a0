// The computer going for the arena's props: which one it picks as its target, where it
// steers, when it presses pick-up, and when it leaves the props alone.
#include <gtest/gtest.h>

#include "match/ai/computer_props.h"
#include "match/match_fixture.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kChair = 1, kForAnItem = 8, kForAWeapon = 9, kStrikingRange = 3;
constexpr int kAnnounceTable = 0, kWoodenTable = 1;

class ComputerProps : public ::testing::Test {
protected:
    void SetUp() override {
        ClearMatchState();
        plat::seedRandom(3);
        no_plays = no_wrestlers = 2;
        no_weaps = no_items = 0;
        matchstate = 1;
        for (int s = 1; s <= 2; ++s) {
            pMatchState[s] = 1;
            pReady[s] = 1;
            pY[s] = 250.0f;
            SetAreaLimits(s, ArenaArea::Ring);
        }
        wX[1] = 0.0f;
        wX[2] = 100.0f;
    }
    static int Weapon(float x, float y, int carrier = 0) {
        const int w = ++no_weaps;
        weapType[w] = kChair;
        weapX[w] = x;
        weapY[w] = y;
        weapCarrier[w] = carrier;
        return w;
    }
    static int Item(int kind, float x, float y, int state = 0) {
        const int k = ++no_items;
        iType[k] = kind;
        iX[k] = x;
        iY[k] = y;
        iState[k] = state;
        return k;
    }
    static bool AimsAt(float x, float y) { return wTX1[1] < x && x < wTX2[1] && pTY1[1] < y && y < pTY2[1]; }
};

}  // namespace

TEST_F(ComputerProps, GoesForTheNearestFreeWeaponAndPicksItUpOnArrival) {
    Weapon(-150, 250);
    const int near = Weapon(80, 260);
    Weapon(10, 250, 2);   // in the other man's hand
    pWalkAtt[1] = kForAWeapon;
    PropTargets(1);
    EXPECT_EQ(pWeapFoc[1], near);
    EXPECT_TRUE(AimsAt(80, 260));
    EXPECT_EQ(cPick[1], 0) << "not there yet";

    wX[1] = 78.0f;
    pY[1] = 258.0f;
    pReady[1] = 0;
    PropTargets(1);
    EXPECT_EQ(cPick[1], 0) << "busy";
    pReady[1] = 1;
    PropTargets(1);
    EXPECT_EQ(cPick[1], 1);

    // Somebody else took it first: on to the next one.
    cPick[1] = 0;
    weapCarrier[near] = 2;
    PropTargets(1);
    EXPECT_EQ(pWeapFoc[1], 1);
    EXPECT_EQ(cPick[1], 0);
}

TEST_F(ComputerProps, GoesForAnItemFromBehindButNeverTheAnnounceTableNorAFire) {
    Item(kAnnounceTable, 5, 250);
    Item(kWoodenTable, 20, 250, kBurning);
    Item(kWoodenTable, 10, 180);   // no way round behind it at the ring's back edge
    const int table = Item(kWoodenTable, 200, 300);
    pWalkAtt[1] = kForAnItem;
    PropTargets(1);
    EXPECT_EQ(pItemFoc[1], table);
    // Just behind the line where the table starts to block.
    const float behind = 300.0f - static_cast<float>(iTop[kWoodenTable]) - 1.0f;
    EXPECT_TRUE(AimsAt(200, behind));
    wX[1] = 200.0f;
    pY[1] = behind;
    PropTargets(1);
    EXPECT_EQ(cPick[1], 1) << "arriving is reaching";
}

TEST_F(ComputerProps, LeavesThePropsAloneWhenItCannotOrNeedNot) {
    struct Case {
        const char* what;
        int attitude, job, matchState, holding;
        int wantAttitude;
    };
    const Case cases[] = {
        {"armed already: go and use it", kForAWeapon, kJobWrestler, 1, 1, kStrikingRange},
        {"nothing left lying free", kForAWeapon, kJobWrestler, 1, -1, kStrikingRange},
        {"a referee holds his ground", kForAWeapon, kJobReferee, 1, 0, kForAWeapon},
        {"before the bell", kForAWeapon, kJobWrestler, 0, 0, kForAWeapon},
        {"another attitude", 5, kJobWrestler, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const int w = Weapon(1, 250);
        if (c.holding == 1) {
            pHolding[1] = w;
            weapCarrier[w] = 1;
            pWeapFoc[1] = 4;
        }
        if (c.holding == -1) weapCarrier[w] = 2;
        pWalkAtt[1] = c.attitude;
        pJob[1] = c.job;
        matchstate = c.matchState;
        const float box = wTX1[1];
        PropTargets(1);
        EXPECT_EQ(pWalkAtt[1], c.wantAttitude);
        EXPECT_EQ(cPick[1], 0);
        if (c.wantAttitude != kStrikingRange) {
            EXPECT_FLOAT_EQ(wTX1[1], box) << "the box stays";
        }
        if (c.holding == 1) {
            EXPECT_EQ(pWeapFoc[1], 0);
        }
    }
}

// A weapon dropped in the ringside gap, where nobody stands: a man walking straight at it
// went out through the ropes and back in again for as long as he wanted it. He reaches
// over the edge of his ground for it where his feet can reach it from there (arriving
// where the edge holds him), and leaves it alone where they cannot, going for another
// weapon or his man.
TEST_F(ComputerProps, ReachesOverTheEdgeOfHisGroundForAWeaponInTheRingsideGapOrLeavesIt) {
    struct Case {
        const char* what;
        ArenaArea ground;
        float manX, manY;         // where he stands
        float weaponX, weaponY;   // the weapon in the gap
        bool reachable;
        float edgeX, edgeY;       // where the edge of his ground stops him on the way
    };
    const Case cases[] = {
        {"just past the front rope, from the ring", ArenaArea::Ring, 0, 250, -94, 318, true, -94, 310},
        {"just past the side rope, from the ring", ArenaArea::Ring, 0, 250, 230, 250, true, 200, 250},
        {"just above the front floor, from the floor", ArenaArea::FloorFront, 0, 480, 30, 408, true, 30, 415},
        {"deep in the gap in front of the ring", ArenaArea::Ring, 0, 250, 0, 360, false, 0, 0},
        {"behind the back rope, where the steering never goes", ArenaArea::Ring, 0, 250, 0, 165, false, 0, 0},
        {"past the front rope, from the floor below", ArenaArea::FloorFront, 0, 480, -94, 318, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SetAreaLimits(1, c.ground);
        wX[1] = c.manX;
        pY[1] = c.manY;
        Weapon(c.weaponX, c.weaponY);
        pWalkAtt[1] = kForAWeapon;
        PropTargets(1);
        if (!c.reachable) {
            EXPECT_EQ(pWeapFoc[1], 0);
            EXPECT_EQ(pWalkAtt[1], kStrikingRange) << "nothing he can take: he goes and fights";
            continue;
        }
        EXPECT_EQ(pWeapFoc[1], 1);
        EXPECT_EQ(pWalkAtt[1], kForAWeapon);
        EXPECT_TRUE(AimsAt(c.edgeX, c.edgeY)) << "held at his ground's edge, he has arrived";
        wX[1] = c.edgeX;
        pY[1] = c.edgeY;
        PropTargets(1);
        EXPECT_EQ(cPick[1], 1) << "and reaches it from there";
    }

    // A weapon out of his reach is passed over for one he can take, farther as it may be.
    SetUp();
    SetAreaLimits(1, ArenaArea::Ring);
    Weapon(0, 360);
    const int far = Weapon(-150, 200);
    pWalkAtt[1] = kForAWeapon;
    PropTargets(1);
    EXPECT_EQ(pWeapFoc[1], far);
    EXPECT_TRUE(AimsAt(-150, 200));
}

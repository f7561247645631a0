// Landing impacts: what lies under a body that comes down (items, weapons, TNT, the cage
// walls, the backdrop set) and the people a thrown body lands on.
#include <functional>

#include "combat/blood.h"
#include "combat/landing_impacts.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/explosions.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/weapons.h"
#include "impact_scene.h"

namespace {

// Item kinds as PlaceItem takes them and weapon kinds as PlaceWeapon takes them, named so the case
// rows read by kind rather than by number.
constexpr int kAnnounce = 0, kTable = 1, kGlass = 2;
constexpr int kChair = 1, kTNT = 7, kTacks = 8;
constexpr int kLine = 250;   // the depth slot 1 lands at

// Adds exState over explosion slots 1 to no_explodes, the figure each case compares with its
// explosions; with no explosion slots in use the loop never runs and it returns 0.
int runningExplosions() {
    int n = 0;
    for (int k = 1; k <= no_explodes; ++k) n += exState[k];
    return n;
}

// Adds nothing to ImpactScene, whose SetUp and TearDown, Stand, LieDown, Land, LandOnLine and
// LostHealth every test here leans on.
class LandingImpacts : public ImpactScene {};

}  // namespace

TEST_F(LandingImpacts, WhatLiesUnderTheBodyDecidesTheHurt) {
    // One row per thing under the body: arrange lays it out, slot 1 is stood at (x, d) and brought
    // down, then the health, down time, stains and explosions it caused are checked, with check
    // for what the row alone needs.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool move;              // LandOnLine at the line, else Land where slot 1 stands
        float x, d;             // where slot 1 lands
        int health, downTime;   // lost and added, the injury rolls aside
        int stains, cuts;       // stains laid, and cut rolls that may each lay one more
        int explosions;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"an intact table breaks and is knocked aside",
         [] { PlaceItem(kTable, 0, kLine); }, false, 0, kLine, 3, 100, 1, 1, 0,
         [] {
             EXPECT_EQ(iState[1], kBroken);
             EXPECT_NEAR(iX[1], 0.0f, 15.0f);
             EXPECT_NEAR(iY[1], kLine, 5.0f);
             EXPECT_EQ(iDir[1], 0);
             // Stun points end one below the scene's kSceneStun or at zero, and either is taken.
             EXPECT_TRUE(pHP[1] == kSceneStun - 1 || pHP[1] == 0) << pHP[1];
         }},
        {"a broken table hurts the same and stays broken",
         [] { PlaceItem(kTable, 0, kLine, kBroken); }, true, 0, kLine, 3, 100, 1, 1, 0,
         [] { EXPECT_EQ(iState[1], kBroken); }},
        {"a burning glass table hurts twice, cuts three times and burns on",
         [] { PlaceItem(kGlass, 0, kLine, kBurning); }, false, 0, kLine, 20, 200, 3, 2, 0,
         [] { EXPECT_EQ(iState[1], kBurning); }},
        {"an item someone carries is not under the body",
         [] { iCarrier[PlaceItem(kTable, 0, kLine)] = 2; }, true, 0, kLine, 0, 0, 0, 0, 0,
         [] { EXPECT_EQ(iState[1], kIntact); }},
        {"a thrown body reaches an announce table 60 away",
         [] { PlaceItem(kAnnounce, 60, kLine); }, true, 0, kLine, 3, 100, 1, 1, 0, nullptr},
        {"a falling body does not",
         [] { PlaceItem(kAnnounce, 60, kLine); }, false, 0, kLine, 0, 0, 0, 0, 0, nullptr},
        {"a table whose band ends at the landing line is missed",
         [] { PlaceItem(kTable, 0, kLine + 20); }, false, 0, kLine, 0, 0, 0, 0, 0, nullptr},
        {"a chair costs half its damage and is knocked aside",
         [] { PlaceWeapon(kChair, 0, kLine); }, false, 0, kLine, 2, 50, 1, 1, 0,
         [] {
             EXPECT_NEAR(weapX[1], 0.0f, 15.0f);
             EXPECT_EQ(weapDir[1], 0);
             EXPECT_TRUE(pHP[1] == kSceneStun || pHP[1] == 0) << "a weapon takes no stun points";
         }},
        {"thumbtacks", [] { PlaceWeapon(kTacks, 0, kLine); }, true, 0, kLine, 3, 50, 1, 1, 0, nullptr},
        {"TNT on the left explodes and is carried to the left floor",
         [] { PlaceWeapon(kTNT, -100, kLine); }, true, -100, kLine, 1, 250, 3, 2, 1,
         [] {
             EXPECT_NEAR(exX[2], -100.0f, 15.0f);
             // The loose TNT must land on the left floor, between kFloorLeft and the side floor's
             // edge, at a depth from 200 up to 540.
             EXPECT_GE(weapX[1], kFloorLeft);
             EXPECT_LT(weapX[1], -kSideFloorEdge);
             EXPECT_GE(weapY[1], 200.0f);
             EXPECT_LT(weapY[1], 540.0f);
             EXPECT_EQ(weapType[1], kTNT) << "it stays a loose TNT";
         }},
        {"TNT on the right goes to the right floor",
         [] { PlaceWeapon(kTNT, 100, kLine); }, false, 100, kLine, 1, 250, 3, 2, 1,
         [] {
             EXPECT_GE(weapX[1], kSideFloorEdge);
             EXPECT_LT(weapX[1], 800.0f);
         }},
        {"no cage: no wall", [] { optCage = 0; }, false, -190, 172, 0, 0, 0, 0, 0, nullptr},
        {"a cage corner is two walls", [] { optCage = 1; }, false, -190, 172, 6, 100, 2, 2, 0, nullptr},
        {"a wall's bound is outside it", [] { optCage = 1; }, false, 200, 150, 0, 0, 0, 0, 0, nullptr},
        {"the backdrop set", [] { optFocus = 1; }, true, 0, 160, 3, 50, 1, 1, 0, nullptr},
        {"a weapon slot of no known kind is passed over",
         [] { PlaceWeapon(0, 0, kLine), PlaceWeapon(99, 0, kLine); }, false, 0, kLine, 0, 0, 0, 0, 0, nullptr},
        {"outside a match (the style editor's preview) nothing happens",
         [] { PlaceWeapon(kTNT, 0, kLine), PlaceItem(kTable, 0, kLine), optCage = 1, playing = 0; }, true, 0, kLine, 0, 0,
         0, 0, 0,
         [] {
             EXPECT_EQ(weapX[1], 0.0f);
             EXPECT_EQ(iState[1], kIntact);
         }},
    };
    // Each row runs in a fresh scene: TearDown then SetUp clears the items, weapons, stains and
    // health the row before left, which would otherwise break or count twice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.arrange();
        Stand(1, c.x, c.d);
        // The depth is cut to an int for LandOnLine; every row's d is whole, so 160 stays 160.
        if (c.move) LandOnLine(1, static_cast<int>(c.d));
        else Land(1);
        EXPECT_TRUE(LostHealth(1, c.health));
        EXPECT_EQ(pDT[1], c.downTime);
        // Each cut roll may or may not lay a stain, so the count is only bounded: the burning
        // glass table, with 3 stains and 2 cut rolls, passes with 3, 4 or 5.
        EXPECT_GE(typ_gore::count(), c.stains);
        EXPECT_LE(typ_gore::count(), c.stains + c.cuts);
        EXPECT_EQ(runningExplosions(), c.explosions);
        if (c.check) c.check();
    }
}

// Slot 1 stands at depth 150 over one table, as if held up, and is brought down at kLine over
// another; only the second breaks, and every stain must lie within 10 of kLine, not at 150.
TEST_F(LandingImpacts, AThrownBodyHitsWhatLiesAtItsLandingLineNotUnderItsLiftedFeet) {
    PlaceItem(kTable, 0, kLine);
    PlaceItem(kTable, 0, 150);   // under the feet while held up high
    Stand(1, 0, 150);
    LandOnLine(1, kLine);
    EXPECT_EQ(iState[1], kBroken);
    EXPECT_EQ(iState[2], kIntact);
    for (int n = 0; n < typ_gore::count(); ++n) EXPECT_NEAR(typ_gore::nth(n).y, kLine, 10.0f);
}

TEST_F(LandingImpacts, AThrownBodyCrushesThePeopleAtTheSpot) {
    struct Case {
        const char* what;
        std::function<void()> place;   // slot 2 about slot 1, which lands at (0, kLine)
        int anim;                      // slot 2's animation after, unchanged when missed
        int health;                    // slot 2's loss
        int landerDownTime;
    };
    // Slot 2 is placed about slot 1's landing spot at (0, kLine); each row sits just inside or
    // just outside the reach, 34 against 35 across and 3 against 4 in depth.
    const Case cases[] = {
        {"a wrestler lying within 35 and 10 flinches", [] { LieDown(2, 34, kLine + 9); }, kAnimHurtOnGround, 2, 50},
        {"one lying 35 away is missed", [] { LieDown(2, 35, kLine); }, kAnimLying, 0, 0},
        {"one hurt on the ground already flinches again",
         [] { LieDown(2, 0, kLine), pAnim[2] = kAnimHurtOnGround; }, kAnimHurtOnGround, 2, 50},
        {"one lying but getting up is missed", [] { LieDown(2, 0, kLine), pAnim[2] = kAnimGetUp; }, kAnimGetUp, 0, 0},
        {"someone standing within 25 and 4 staggers", [] { Stand(2, -24, kLine - 3); }, kAnimSellB, 1, 50},
        {"someone standing 4 in depth away is missed", [] { Stand(2, 0, kLine + 4); }, kAnimStanding, 0, 0},
        {"someone in a move is never crushed", [] { Stand(2, 0, kLine), pAnim[2] = kMoveBellyToBellySlam; }, kMoveBellyToBellySlam, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.place();
        // A marker: a crushed man has his animation timer reset to 0, a missed one keeps this 17,
        // as checked below.
        pAnimTim[2] = 17;
        // The lander takes 50 down time only when he hits someone, so a non-zero landerDownTime
        // marks the rows where slot 2 is crushed.
        const bool crushed = c.landerDownTime > 0;
        LandOnLine(1, kLine);
        EXPECT_EQ(pAnim[2], c.anim);
        EXPECT_TRUE(LostHealth(2, c.health));
        EXPECT_EQ(pDT[1], c.landerDownTime);
        EXPECT_EQ(pAnimTim[2], crushed ? 0 : 17);
        // Only the standing man who staggers loses exactly 1 health, and he must end with no stun
        // points.
        if (crushed && c.health == 1) {
            EXPECT_EQ(pHP[2], 0) << "a staggered man has no stun points left";
        }
    }
}

// Land brings slot 1 down where he stands rather than thrown to a line; a man lying at that very
// spot keeps lying and keeps all of kSceneHealth.
TEST_F(LandingImpacts, AFallWhereHeStandsCrushesNobody) {
    LieDown(2, 0, kLine);
    Land(1);
    EXPECT_EQ(pAnim[2], kAnimLying);
    EXPECT_EQ(pHealth[2], kSceneHealth);
}

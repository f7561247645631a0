// What every card shares, checked on representative cards: the steering windows, the
// botch roll and its guard, the worked impacts of the moves' own numbers, the throws'
// rope exits, a cell that is not a mirror, a second guarded event, and a victim that
// falls out of the move.
#include <gtest/gtest.h>

#include <vector>

#include "moves/card_interpreter.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "grapple_fixture.h"

namespace {

constexpr int A = 2, V = 1;
constexpr int kUnchecked = -1;

class CardTemplate : public Grapple {
protected:
    // Puts the attacker at (x, y) facing dir and the victim 30 in front of him facing back:
    // start(104, 0) leaves the victim at x 30 facing 1. The attributes are raised before the move
    // begins, so a test that wants a certain botch has to lower one again after start().
    void start(int m, int dir, float x = 0, float y = 250) {
        Place(A, x, y, dir);
        Place(V, x + (dir == 0 ? 30.0f : -30.0f), y, 1 - dir);
        attStr[A] = attSkl[A] = attAgl[A] = 1000;   // sure hands: the botch is rare
        StartLinkedMove(A, V, m);
    }
    // Plays the move until its attacker leaves it, at most `ticks` steps.
    void playOut(int m, int ticks = 200) { PlayOut(A, m, ticks); }
    // Returns the botch step of move m's card. The odds test hands it to BotchQuotient without
    // starting any move.
    static const card::Step& botchOf(int m) { return BotchOf(m); }
};

TEST_F(CardTemplate, SteeringTurnsTheMoveToTheHeldSide) {
    struct Case {
        const char* what;
        int move, tick;   // a tick inside the window
        bool left, right;
        int dir;          // the move's direction after the press, from facing +x
    };
    // Pressing left turns the move to direction 1 and pressing both counts as right. The vertical
    // suplex swaps both results. A press outside the window leaves 0: for the sitout slam, ticks
    // 46 and 74 turn the move, while 45 and 75 do not.
    const Case cases[] = {
        {"body slam, left", 104, 30, true, false, 1},
        {"body slam, both: right wins", 104, 30, true, true, 0},
        {"body slam, right", 104, 30, false, true, 0},
        {"vertical suplex, left (reversed)", 107, 40, true, false, 0},
        {"vertical suplex, both (reversed)", 107, 40, true, true, 1},
        {"snap suplex has no window", 108, 35, true, false, 0},
        {"body slam, before the window", 104, 20, true, false, 0},
        {"sitout slam, left on the window's first tick", 274, 46, true, false, 1},
        {"sitout slam, left on its last tick", 274, 74, true, false, 1},
        {"sitout slam, both: right wins", 274, 60, true, true, 0},
        {"sitout slam, before the window", 274, 45, true, false, 0},
        {"sitout slam, after it", 274, 75, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fixture's SetUp runs only once per test, so each case calls it again to clear the
        // previous case's positions, arrows and move.
        SetUp();
        start(c.move, 0);
        // Stepping tick−1 times and then holding the arrows for exactly one step puts the press on
        // the case's tick: for tick 30, that is 29 steps, then the press during step 30.
        Steps(c.tick - 1);
        cLeft[A] = c.left;
        cRight[A] = c.right;
        Steps(1);
        // The arrows are released at once so that the later steps and the next case never see them
        // held.
        cLeft[A] = cRight[A] = 0;
        EXPECT_EQ(pInitDir[A], c.dir);
    }
    // Turned in the window, the victim of the body slam lands 69 on the other side.
    SetUp();
    start(104, 0);
    // 29 steps, a one-step press and 35 more leave the move's clock at 65.
    Steps(29);
    cLeft[A] = 1;
    Steps(1);
    cLeft[A] = 0;
    Steps(35);
    EXPECT_FLOAT_EQ(wX[V], -69);
    EXPECT_EQ(pDir[V], 1);
}

TEST_F(CardTemplate, BotchOddsFollowTheAttributeTheDivisorAndTheSpecialState) {
    struct Case {
        int move, attribute, q;
    };
    const Case cases[] = {
        {104, 50, 10}, {105, 50, 5},   {106, 50, 2},  {104, 100, 20}, {105, 100, 10},
        {111, 100, 5}, {111, 1000, 50}, {104, 9, 1},  {113, 39, 1},   {121, 60, 2},
        {121, 90, 3},  {123, 1, 1},     {123, 100, 100}, {124, 100, 20}, {126, 1000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "move " << c.move << " attribute " << c.attribute);
        // All three attributes are set equal, so the expected quotient does not depend on which
        // one a card reads. The cases fit the attribute divided by the card's divisor, rounded
        // down: body slam 104 gives 50 → 10 and 9 → 1.
        attStr[A] = attSkl[A] = attAgl[A] = c.attribute;
        EXPECT_EQ(BotchQuotient(botchOf(c.move), A), c.q);
    }
}

TEST_F(CardTemplate, ACertainBotchFloorsBothOnTheBotchTickWithTheRowsBeforeIt) {
    start(104, 0);
    // Strength is lowered after start(), which had set it to 1000.
    attStr[A] = 5;   // strength / 5 = 1: certain
    Steps(45);
    EXPECT_EQ(pAnimTim[A], 0) << "the move's clock goes back to 0";
    EXPECT_EQ(pHP[A], 0);
    EXPECT_EQ(pHP[V], 0);
    EXPECT_EQ(pFrame[A], 728) << "row 25's pose: row 40 comes after the roll";
    EXPECT_EQ(pFrame[V], 889);
    EXPECT_GE(pY[A], 250);
    EXPECT_LT(pY[A], 255);
    EXPECT_GE(pY[V], 240);
    EXPECT_LT(pY[V], 250);
    EXPECT_EQ(pHealth[V], 200) << "no impact";
}

TEST_F(CardTemplate, AMoveWhoseVictimFellEndsNormallyWithoutBotchOrImpact) {
    start(104, 0);
    attStr[A] = 5;   // would botch for certain
    Steps(20);
    // The victim is knocked out of the grapple: the fall clears both ends of the link.
    pGrappling[A] = 0;
    pGrappler[V] = 0;
    pAnim[V] = kAnimFall;
    // The stun points are taken while the link is already empty. The 30 steps run to tick 50, past
    // the body slam's botch tick of 45, so an unchanged value shows the roll was skipped.
    const int hp = pHP[A];
    Steps(30);
    EXPECT_EQ(pAnim[A], kMoveBodySlam);
    EXPECT_EQ(pHP[A], hp) << "no botch on an empty link";
    EXPECT_EQ(pHealth[V], 200) << "no impact";
    playOut(104);
    EXPECT_EQ(pAnim[A], kAnimStanding);
    EXPECT_EQ(pAnimTim[A], 0);
}

TEST_F(CardTemplate, WorkedImpacts) {
    struct Case {
        const char* what;
        int move, health, special;
        int health2, downTime, heatA, heatV, specialLeft;
        // Cases that give only nine values leave these two at kUnchecked, and the checks on the
        // attacker's stun and animation are then skipped.
        int stunLost = kUnchecked, attackerAnim = kUnchecked;   // the attacker's, where they matter
    };
    const Case cases[] = {
        {"throw onto an empty mat", 100, 100, 0, 98, 102, 52, 49, 1000},
        {"body slam at full health", 104, 200, 0, 197, 16, 54, 48, 1000},
        {"overhead belly-to-belly at 150", 111, 150, 0, 143, 264, 58, 45, 1000},
        {"brainbuster in the special state", 109, 100, 1, 86, 432, 57, 45, 700},
        {"standing powerbomb", 115, 200, 0, 190, 170, 57, 45, 1000},
        {"standing powerbomb in the special state", 115, 200, 1, 185, 185, 57, 45, 700},
        {"press slam at 150", 117, 150, 0, 142, 174, 57, 45, 1000},
        {"spinebuster in the special state spends 600", 126, 200, 1, 189, 29, 57, 45, 400},
        {"vertical suplex: no bonus even in the special state", 107, 200, 1, 195, 90, 57, 45, 1000},
        {"facebuster at full health", 272, 200, 0, 185, 140, 50, 40, 700, 1, 27},
        {"facebuster on a spent victim goes below 0", 272, 10, 0, -5, 900, 50, 40, 700, 1, 27},
        {"twisting cutter in the special state", 273, 100, 1, 85, 540, 50, 40, 700, 1, 26},
        {"sitout side slam", 274, 100, 1, 88, 528, 50, 40, 700, 1, 27},
        {"inverted stunner keeps the attacker's stun", 275, 200, 0, 185, 140, 50, 40, 700, 0, 27},
        {"legsweep in the special state", 276, 100, 1, 88, 433, 57, 42, 700, 1, 26},
        {"legsweep outside it costs nothing", 276, 100, 0, 93, 321, 57, 42, 1000, 1, 26},
        {"leg drop", 277, 100, 1, 90, 520, 50, 40, 700, 1, 26},
        {"jackknife powerbomb", 278, 100, 1, 85, 485, 57, 45, 700, 1, kAnimStanding},
        {"low blow, then the fall takes nothing", 279, 100, 1, 90, 320, 57, 45, 700, 1, 27},
        {"flatliner", 280, 100, 1, 88, 433, 57, 42, 700, 1, 26},
        {"Death Valley bomb keeps the attacker's stun", 281, 100, 1, 86, 441, 58, 45, 700, 0, 26},
        {"cutie special has no special cost", 282, 100, 1, 93, 321, 57, 45, 1000, 1, 26},
        {"cutie special outside the special state", 282, 100, 0, 93, 321, 57, 45, 1000, 1, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        start(c.move, 0);
        pHealth[V] = c.health;
        pSpecial[A] = c.special;
        // With the timer at 1000, specialLeft shows what the move spends: 700 means 300 spent, and
        // the spinebuster's 400 means 600 spent.
        pSpecialTim[A] = 1000;
        // Read before the move, so that the stun the attacker loses shows as a difference.
        const int hp = pHP[A];
        playOut(c.move);
        EXPECT_EQ(pHealth[V], c.health2);
        EXPECT_EQ(pDT[V], c.downTime);
        EXPECT_EQ(pHeat[A], c.heatA);
        EXPECT_EQ(pHeat[V], c.heatV);
        EXPECT_EQ(pSpecialTim[A], c.specialLeft);
        EXPECT_EQ(pAnim[V], kAnimLying);
        EXPECT_EQ(pDown[V], 1);
        if (c.stunLost != kUnchecked) {
            EXPECT_EQ(pHP[A], hp - c.stunLost);
        }
        if (c.attackerAnim != kUnchecked) {
            EXPECT_EQ(pAnim[A], c.attackerAnim);
        }
    }
}

TEST_F(CardTemplate, ThrowsGoThroughTheRopesAtARopeLine) {
    struct Case {
        const char* what;
        int move, dir;
        float x, y;
        int crossing;       // 0: lands on the mat
        float landX, landY; // where a landed victim lies
        int stunLost;
    };
    const Case cases[] = {
        {"up the screen at the front floor", 101, 0, 0, 410, kAnimFrontIn, 0, 0, 0},
        {"up the screen inside", 101, 0, 0, 395, 0, 20, 379, 0},
        {"down at the front edge", 102, 0, 0, 305, kAnimFrontOut, 0, 0, 0},
        {"down inside", 102, 0, 0, 300, 0, 35, 316, 0},
        {"behind at the left ropes", 100, 0, -200, 250, kAnimLeftOut, 0, 0, 0},
        {"behind, clear of the ropes", 100, 0, -180, 250, 0, -245, 250, 0},
        {"forward at the left ropes", 103, 1, -180, 250, kAnimLeftOut, 0, 0, 0},
        {"forward, away from them", 103, 0, -180, 250, 0, -112, 250, 0},
        {"behind at the right ropes costs a stun point", 100, 1, 200, 250, kAnimRightOut, 0, 0, 1},
        {"forward at the right ropes costs nothing", 103, 0, 180, 250, kAnimRightOut, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        start(c.move, c.dir, c.x, c.y);
        const int hp = pHP[A];
        // A landed throw must already have hurt the victim by tick 25 (200 → 198). A crossing must
        // have sent the victim out by then with no damage and freed the attacker.
        Steps(25);
        if (c.crossing != 0) {
            EXPECT_EQ(pAnim[V], c.crossing);
            EXPECT_EQ(pAnim[A], kAnimStanding);
            EXPECT_EQ(pGrappling[A], 0);
            EXPECT_EQ(pDazed[V], 1);
            EXPECT_GE(pDazeTim[V], 50);
            EXPECT_LT(pDazeTim[V], 250);
            EXPECT_EQ(pHealth[V], 200);
            EXPECT_EQ(pHP[A], hp - c.stunLost);
            // A crossing ends the case here, because the victim never lies on the mat and has no
            // landing spot to check.
            continue;
        }
        EXPECT_EQ(pHealth[V], 198);
        playOut(c.move);
        EXPECT_EQ(pAnim[V], kAnimLying);
        EXPECT_FLOAT_EQ(wX[V], c.landX);
        EXPECT_FLOAT_EQ(pY[V], c.landY);
    }
    // With the cage up every throw lands.
    SetUp();
    // The same throw that crosses the front floor in the first case lies on the mat once the cage
    // is up.
    optCage = 1;
    start(101, 0, 0, 410);
    playOut(101);
    EXPECT_EQ(pAnim[V], kAnimLying);
}

TEST_F(CardTemplate, TheSpearsRunUpIsNotAMirror) {
    for (int dir : {0, 1}) {
        SetUp();
        start(125, dir, 100);
        Steps(11);
        // From x 100 at tick 11, the attacker has moved −3 facing 0 but +5 facing 1, while the
        // victim moves ±44. The victim's path is mirrored, but the attacker's is not.
        EXPECT_FLOAT_EQ(wX[A], dir == 0 ? 97.0f : 105.0f);
        EXPECT_FLOAT_EQ(wX[V], dir == 0 ? 144.0f : 56.0f);
    }
}

TEST_F(CardTemplate, ASecondGuardedEventNeedsTheLinkStill) {
    // The shoulder breaker hurts across the knee at 60 and lands the victim at 85.
    start(106, 0);
    // 60 steps reach the first guarded event. Once the link is cleared, 30 more steps reach tick
    // 90, past the landing at 85, and that landing must change neither the health nor the down
    // time.
    Steps(60);
    EXPECT_EQ(pHealth[V], 195);
    const int downTime = pDT[V];
    pGrappling[A] = 0;
    pGrappler[V] = 0;
    Steps(30);
    EXPECT_EQ(pHealth[V], 195);
    EXPECT_EQ(pDT[V], downTime);
}

}  // namespace

// The special moves from 272 on, where they differ from the standing moves: the sitout
// slam's steering that shows from the next tick, the failed lifts of the Death Valley bomb
// and the cutie special, impacts skipped once the victim is gone, which attackers land on
// what lies under them, and the sounds of the blows in their order. Their worked impacts
// stand with the others' (card_template_test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moves/card_interpreter.h"
#include "state/anim_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/weapons.h"
#include "grapple_fixture.h"
#include "hold_fixture.h"

namespace {

constexpr int A = 2, V = 1;

class SpecialCard : public Grapple {
protected:
    // Starts move m with the attacker at x 0 facing dir, the victim 30 in front of him;
    // hands so sure that no lift fails unless a test says so.
    void start(int m, int dir, int technique = 1 << 20) {
        Place(A, 0, 250, dir);
        Place(V, dir == 0 ? 30.0f : -30.0f, 250, 1 - dir);
        attStr[A] = attSkl[A] = attAgl[A] = technique;
        StartLinkedMove(A, V, m);
    }
    void playOut(int m) { PlayOut(A, m, 400); }
};

TEST_F(SpecialCard, TheSitoutSlamTurnsFromTheTickAfterThePress) {
    // Left on the window's last tick: that tick still shows the old side, the next one
    // the new, and the victim lands and lies on the new side, facing with the turn.
    start(274, 0);
    Steps(73);
    cLeft[A] = 1;
    Steps(1);
    cLeft[A] = 0;
    EXPECT_FLOAT_EQ(wX[V], 7);
    Steps(1);
    EXPECT_FLOAT_EQ(wX[V], -7);
    playOut(274);
    EXPECT_FLOAT_EQ(wX[V], -87);
    EXPECT_EQ(pDir[V], 1);
}

TEST_F(SpecialCard, TheLiftsFailOnTheTechniqueRoll) {
    struct Quotient {
        int move, technique, q;
    };
    for (const Quotient& c : {Quotient{281, 15, 1}, Quotient{281, 9, 0}, Quotient{282, 19, 1},
                              Quotient{282, 20, 2}, Quotient{282, 1000, 100}}) {
        SCOPED_TRACE(::testing::Message() << "move " << c.move << " technique " << c.technique);
        attSkl[A] = c.technique;
        attStr[A] = 1000;
        EXPECT_EQ(BotchQuotient(BotchOf(c.move), A), c.q);
    }

    struct Case {
        int move, tick, frame;   // the victim's frame on the roll's tick
        float x, heldAt;         // its x from facing +x, its height the tick before
    };
    for (const Case& c : {Case{281, 30, 724, 21, 250}, Case{282, 45, 869, -36, 190}}) {
        SCOPED_TRACE(::testing::Message() << "move " << c.move);
        SetUp();
        start(c.move, 1, 15);   // technique 15: every run fails
        Steps(c.tick - 1);
        EXPECT_FLOAT_EQ(pY[V], c.heldAt);
        Steps(1);
        EXPECT_EQ(pAnimTim[A], 0);
        EXPECT_EQ(pHP[A], 0);
        EXPECT_EQ(pHP[V], 0);
        EXPECT_EQ(pFrame[V], c.frame);
        EXPECT_FLOAT_EQ(wX[V], -c.x);
        EXPECT_GE(pY[V], 240);
        EXPECT_LT(pY[V], 250);
        EXPECT_GE(pY[A], 250);
        EXPECT_LT(pY[A], 255);
        EXPECT_EQ(pDir[A], 0) << "both face +x whatever the start";
        EXPECT_EQ(pDir[V], 0);
        EXPECT_EQ(pHealth[V], 200);
    }
}

TEST_F(SpecialCard, AVictimGoneBeforeTheImpactTakesNothingAndTheMoveStillEnds) {
    struct Case {
        int move, cutAt, attackerAnim, stunLost;
        int technique = 1 << 20;
    };
    // The last one would fail its lift for certain: with nobody held there is no lift to
    // fail, and the attacker keeps his feet.
    for (const Case& c : {Case{273, 50, 26, 1}, Case{278, 100, 0, 1}, Case{279, 10, 27, 1}, Case{281, 60, 26, 0},
                          Case{281, 20, 26, 0, 15}}) {
        SCOPED_TRACE(::testing::Message() << "move " << c.move << " cut at " << c.cutAt);
        SetUp();
        start(c.move, 0, c.technique);
        const int hp = pHP[A];
        pSpecial[A] = 1;
        pSpecialTim[A] = 1000;
        Steps(c.cutAt);
        pGrappling[A] = 0;
        pGrappler[V] = 0;
        pAnim[V] = kAnimFall;
        pDeadFrame[V] = 0;
        playOut(c.move);
        EXPECT_EQ(pAnim[A], c.attackerAnim);
        EXPECT_EQ(pHealth[V], 200);
        EXPECT_EQ(pHeat[V], 50);
        EXPECT_EQ(pDeadFrame[V], 0);
        EXPECT_EQ(pSpecialTim[A], 1000) << "no special cost";
        EXPECT_EQ(pHP[A], hp - c.stunLost) << "no botch: only the end's stun step";
    }
}

TEST_F(SpecialCard, OnlyAnAttackerWhoLandsIsHurtByWhatLiesUnderHim) {
    struct Case {
        int move;
        float x;     // where the attacker comes down, from facing +x
        bool hurt;
    };
    constexpr int kChair = 1;
    for (const Case& c : {Case{279, 1, true}, Case{280, -62, true}, Case{274, 40, false}}) {
        SCOPED_TRACE(::testing::Message() << "move " << c.move);
        SetUp();
        const int w = ++no_weaps;
        weapType[w] = kChair;
        weapX[w] = c.x;
        weapY[w] = 250;
        weapCarrier[w] = 0;
        start(c.move, 0);
        playOut(c.move);
        EXPECT_EQ(pHealth[A] < 200, c.hurt) << pHealth[A];
    }
    no_weaps = 0;
}

class SpecialMoveSounds : public HoldTest {};

// A pain cry by its number, in either voice.
std::string named(const std::string& file) {
    if (file.rfind("pain", 0) == 0) return file.substr(0, 5);
    return file.substr(0, file.find('.'));
}

TEST_F(SpecialMoveSounds, EveryBlowSoundsInItsOrder) {
    struct Case {
        int move, tick;
        std::vector<std::string> heard;   // crowds and blood left out
    };
    const Case cases[] = {
        {272, 11, {"pain2", "hit3"}},
        {272, 65, {"hit1", "fall", "pain3"}},
        {277, 11, {"pain2", "hit3"}},
        {274, 100, {"impact", "fall", "pain3"}},
        {279, 15, {"hit2", "pain2"}},
        {279, 76, {"fall"}},
        {280, 95, {"impact", "fall", "pain2"}},
        {281, 80, {"fall", "hit1", "pain3"}},
        {282, 60, {"impact", "fall", "pain2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "move " << c.move << " tick " << c.tick);
        SetUp();
        attSkl[kHolder] = 1 << 20;
        StartLinkedMove(kHolder, kVictim, c.move);
        Steps(c.tick - 1);
        Heard();
        Steps(1);
        std::vector<std::string> blows;
        for (const std::string& s : Heard()) {
            const std::string n = named(s);
            if (n == "fall" || n == "impact" || n.rfind("hit", 0) == 0 || n.rfind("pain", 0) == 0) blows.push_back(n);
        }
        EXPECT_EQ(blows, c.heard);
    }
}

}  // namespace

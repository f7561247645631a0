// The door for what a blow does: which effects of a row apply, the arithmetic of a loss
// and of a down time, what reaches the harm door, and a blow with nobody left to take it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "combat/blow.h"
#include "combat/harm.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/slots.h"

using namespace blow;

namespace {

constexpr int kAttacker = 1, kVictim = 2, kMove = 312;
constexpr unsigned kA = 1u << 0, kB = 1u << 1;
// Taken from the victim's health by every row below that applies.
constexpr int kLoss = 5;

class BlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        maxHealth = kFullHealth;
        plat::seedRandom(1);
        for (int s : {kAttacker, kVictim}) {
            pHealth[s] = kFullHealth;
            pHP[s] = 10;
            pHeat[s] = 50;
        }
        notes.clear();
        harmObserver = [](const HarmNote& n) { notes.push_back(n); };
    }
    void TearDown() override { harmObserver = nullptr; }

    static Blow blowWith(unsigned marks) { return {.attacker = kAttacker, .victim = kVictim, .cause = kMove, .marks = marks}; }

    static std::vector<HarmNote> notes;
};
std::vector<HarmNote> BlowTest::notes;

constexpr Effect kIfA[] = {Hurt(Points(kLoss)).If(kA)};
constexpr Effect kIfAOrB[] = {Hurt(Points(kLoss)).If(kA | kB)};
constexpr Effect kUnlessA[] = {Hurt(Points(kLoss)).Unless(kA)};
constexpr Effect kWithStunLeft[] = {Hurt(Points(kLoss)).WithStunLeft()};
// The condition is read when its turn comes, after what the row did before it.
constexpr Effect kStunOutFirst[] = {StunOut(), Hurt(Points(kLoss)).WithStunLeft()};
constexpr Effect kOnFeet[] = {Hurt(Points(kLoss)).OnFeet()};

}  // namespace

TEST_F(BlowTest, AnEffectAppliesOnlyWhenItsConditionHoldsAtItsTurn) {
    struct Case {
        const char* what;
        Row row;
        unsigned marks;
        int stun, down;
        bool applies;
    };
    const Case cases[] = {
        {"marked", kIfA, kA, 10, 0, true},
        {"marked with others too", kIfA, kA | kB, 10, 0, true},
        {"not marked", kIfA, kB, 10, 0, false},
        {"any of its marks", kIfAOrB, kB, 10, 0, true},
        {"unless marked, unmarked", kUnlessA, kB, 10, 0, true},
        {"unless marked, marked", kUnlessA, kA, 10, 0, false},
        {"stun points left", kWithStunLeft, 0, 1, 0, true},
        {"no stun points left", kWithStunLeft, 0, 0, 0, false},
        {"stun points taken earlier in the row", kStunOutFirst, 0, 10, 0, false},
        {"on his feet", kOnFeet, 0, 10, 0, true},
        {"down", kOnFeet, 0, 10, 1, false},
    };
    for (const Case& c : cases) {
        pHealth[kVictim] = kFullHealth;
        pHP[kVictim] = c.stun;
        pDown[kVictim] = c.down;
        DealBlow(c.row, blowWith(c.marks));
        EXPECT_EQ(kFullHealth - pHealth[kVictim], c.applies ? kLoss : 0) << c.what;
    }
}

TEST_F(BlowTest, ALossTakesItsShareOfTheWeightAndARollAsAReal) {
    struct Case {
        const char* what;
        Amount amount;
        int weight;
        int lost;
    };
    const Case cases[] = {
        {"whole points", Points(3), 7, 3},
        {"the weight", Weight(), 7, 7},
        // Halved as a whole number before anything is added to it.
        {"half the weight", HalfWeight(), 7, 3},
        {"twice the weight", DoubleWeight(), 7, 14},
        {"points and half the weight", Points(2) + HalfWeight(), 7, 5},
        // 3 + 2.5 taken as a real is rounded up, not (7 + 2.5) / 2.
        {"half the weight and a roll", HalfWeight() + Rolled(2.5f, 2.5f), 7, 6},
        {"a roll alone", Rolled(0.25f, 0.25f), 7, 1},
    };
    for (const Case& c : cases) {
        pHealth[kVictim] = kFullHealth;
        const Effect row[] = {Hurt(c.amount)};
        DealBlow(row, {.attacker = kAttacker, .victim = kVictim, .cause = kMove, .weight = c.weight});
        EXPECT_EQ(kFullHealth - pHealth[kVictim], c.lost) << c.what;
    }
}

TEST_F(BlowTest, ADownTimeIsMeasuredFromTheHealthTheRowHasLeftSoFar) {
    constexpr int kStrength = 40;
    struct Case {
        const char* what;
        std::vector<Effect> row;
        int before;   // his down time before the blow
        int after;
    };
    // He starts 20 points under full health; the loss below takes 10 more.
    const Case cases[] = {
        {"set after the loss", {Hurt(Points(10)), SetDownTime(Lost(2) + 5)}, 99, 30 * 2 + 5},
        {"set before the loss", {SetDownTime(Lost(2) + 5), Hurt(Points(10))}, 99, 20 * 2 + 5},
        {"added", {AddDownTime(Fixed(-1))}, 99, 98},
        {"with the attacker's strength", {SetDownTime(Lost() + Strength())}, 99, 20 + kStrength},
        {"from a move's own base", {SetDownTime(LostFrom(220, 4) + 3)}, 99, (220 - (kFullHealth - 20)) * 4 + 3},
        {"drawn", {SetDownTime(Drawn(7.0f, 7.0f))}, 99, 7},
    };
    for (const Case& c : cases) {
        pHealth[kVictim] = kFullHealth - 20;
        pDT[kVictim] = c.before;
        attStr[kAttacker] = kStrength;
        DealBlow(c.row, blowWith(0));
        EXPECT_EQ(pDT[kVictim], c.after) << c.what;
    }
}

// The grapples' own blows take stun points from either man: the botch empties both, the
// end of a move and a throw over the ropes cost the attacker, the lift sets the victim's.
TEST_F(BlowTest, AStunEffectActsOnTheManItNames) {
    struct Case {
        const char* what;
        Effect effect;
        int attacker, victim;   // their stun points after it, from 10 each
    };
    const Case cases[] = {
        {"lost by the victim", Stun(Points(2)), 10, 8},
        {"lost by the attacker", Stun(Points(2)).On(Who::Attacker), 8, 10},
        {"the victim's emptied", StunOut(), 10, 0},
        {"the attacker's emptied", StunOut().On(Who::Attacker), 0, 10},
        {"the victim's set", SetStun(3), 10, 3},
        {"the attacker's set", SetStun(3).On(Who::Attacker), 3, 10},
    };
    for (const Case& c : cases) {
        pHP[kAttacker] = pHP[kVictim] = 10;
        const Effect row[] = {c.effect};
        DealBlow(row, blowWith(0));
        EXPECT_EQ(pHP[kAttacker], c.attacker) << c.what;
        EXPECT_EQ(pHP[kVictim], c.victim) << c.what;
    }
}

// A hold's release leaves the victim down for a while drawn under what he has lost: a
// fresh man gets up at once, a beaten one may stay down long.
TEST_F(BlowTest, ADownTimeDrawnToTheLossStaysUnderIt) {
    constexpr Effect row[] = {SetDownTime(DrawnToLoss())};
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        pHealth[kVictim] = kFullHealth - 20;
        DealBlow(row, blowWith(0));
        EXPECT_GE(pDT[kVictim], 0);
        EXPECT_LT(pDT[kVictim], 20);
        drawn.insert(pDT[kVictim]);
    }
    EXPECT_GT(drawn.size(), 5u) << "drawn, not fixed";
    pHealth[kVictim] = kFullHealth;
    DealBlow(row, blowWith(0));
    EXPECT_EQ(pDT[kVictim], 0) << "nothing lost, nothing to lie for";
}

TEST_F(BlowTest, TheHarmDoorHearsTheBlowsCauseOrTheEffectsOwn) {
    constexpr Effect row[] = {Hurt(Points(1)), Hurt(Points(2), kHarmBurningItem)};
    DealBlow(row, blowWith(0));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].cause, kMove);
    EXPECT_EQ(notes[0].attacker, kAttacker);
    EXPECT_EQ(notes[1].cause, kHarmBurningItem);
    EXPECT_EQ(notes[1].amount, 2);
}

// A grapple whose link is gone still plays its impact's sounds and the attacker's part;
// a landing or a blast has nobody dealing it.
TEST_F(BlowTest, AnEffectOnNobodyIsLeftOutAndTheRestHappens) {
    constexpr Effect row[] = {Hurt(Points(kLoss)),
                              Heat(2, 1),
                              SetDownTime(Fixed(9)),
                              DeadFrame(kLyingFaceDownFrame),
                              SpecialCost(300),
                              AddDownTime(Fixed(4)).On(Who::Attacker)};
    pSpecialTim[kAttacker] = 1000;
    pDT[kAttacker] = 0;
    pDT[0] = pHeat[0] = pDeadFrame[0] = 0;
    DealBlow(row, {.attacker = kAttacker, .victim = 0, .cause = kMove});
    EXPECT_TRUE(notes.empty()) << "a loss for nobody";
    EXPECT_EQ(pHeat[kAttacker], 52);
    EXPECT_EQ(pSpecialTim[kAttacker], 700);
    EXPECT_EQ(pDT[kAttacker], 4);
    EXPECT_EQ(pDT[0], 0);
    EXPECT_EQ(pHeat[0], 0);
    EXPECT_EQ(pDeadFrame[0], 0);

    pDT[kAttacker] = 0;
    DealBlow(row, {.victim = kVictim, .cause = kHarmExplosion});
    EXPECT_EQ(pHeat[kVictim], 49) << "only the victim's part of the heat";
    EXPECT_EQ(pHeat[0], 0);
    EXPECT_EQ(pDT[kVictim], 9);
    EXPECT_EQ(pDeadFrame[kVictim], kLyingFaceDownFrame);
    EXPECT_EQ(pDT[kAttacker], 0) << "an attacker's effect with no attacker";
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].attacker, 0);
}

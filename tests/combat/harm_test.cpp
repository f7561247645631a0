// The door for harm: the arithmetic of a loss, the bounds kept once a tick, and what the
// door tells of every change of health.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/harm.h"
#include "state/slots.h"

namespace {

// HarmCauseName returns an empty name for kMove, so it lies outside the named causes.
constexpr int kVictim = 2, kAttacker = 1, kMove = 312;

class HarmTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        maxHealth = kFullHealth;
        notes.clear();
        harmObserver = [](const HarmNote& n) { notes.push_back(n); };
    }
    // Clears the observer so that no later test keeps pushing into this fixture's notes.
    void TearDown() override { harmObserver = nullptr; }

    static std::vector<HarmNote> notes;
};
std::vector<HarmNote> HarmTest::notes;

}  // namespace

// A real loss is rounded up while health stays above zero, so 2.25 from 150 leaves 147; past zero,
// 1 - 2.5 = -1.5 truncates to -1. Whole points are not clamped here, so 3 - 10 leaves -7.
TEST_F(HarmTest, ALossKeepsTheArithmeticOfTheBlows) {
    struct Case {
        const char* what;
        int health;
        void (*harm)();
        int after;
    };
    const Case cases[] = {
        {"whole points", 150, [] { Hurt(kVictim, 7, kAttacker, kMove); }, 143},
        {"a real damage rounded up while health is left", 150, [] { HurtReal(kVictim, 2.25f, kAttacker, kMove); }, 147},
        {"a real damage under a point still takes one", 150, [] { HurtReal(kVictim, 0.5f, kAttacker, kMove); }, 149},
        // Truncation is toward zero: below zero the real loss is rounded down.
        {"past zero, truncated toward zero", 1, [] { HurtReal(kVictim, 2.5f, kAttacker, kMove); }, -1},
        {"past zero in whole points: the tick's bounds catch it", 3, [] { Hurt(kVictim, 10, kAttacker, kMove); }, -7},
        {"a gain", 150, [] { Heal(kVictim, 1, kHarmRecovery); }, 151},
    };
    for (const Case& c : cases) {
        pHealth[kVictim] = c.health;
        c.harm();
        EXPECT_EQ(pHealth[kVictim], c.after) << c.what;
    }
}

// Stun points round the same way: 1.5 from 7 leaves 5, and none of the three calls produces a
// note.
TEST_F(HarmTest, StunPointsLoseAsHealthDoes) {
    pHP[kVictim] = 10;
    Stun(kVictim, 3);
    EXPECT_EQ(pHP[kVictim], 7);
    StunReal(kVictim, 1.5f);
    EXPECT_EQ(pHP[kVictim], 5);
    StunOut(kVictim);
    EXPECT_EQ(pHP[kVictim], 0);
    EXPECT_TRUE(notes.empty()) << "stun points are not health";
}

// KeepHealthInBounds clamps to 0 and maxHealth, and reports a kHarmBounds note only when the value
// changed; 0 is within bounds and produces none.
TEST_F(HarmTest, TheTicksBoundsAreTheMatchsFullHealthAndZero) {
    struct Case {
        const char* what;
        int full, health, kept;
        bool told;
    };
    const Case cases[] = {
        {"below zero", kFullHealth, -7, 0, true},
        {"above full health", kFullHealth, kFullHealth + 3, kFullHealth, true},
        {"above the high-damage full health", kFullHealthHighDamage, kFullHealthHighDamage + 1, kFullHealthHighDamage,
         true},
        {"within", kFullHealthHighDamage, 0, 0, false},
    };
    for (const Case& c : cases) {
        maxHealth = c.full;
        pHealth[kVictim] = c.health;
        notes.clear();
        KeepHealthInBounds(kVictim);
        EXPECT_EQ(pHealth[kVictim], c.kept) << c.what;
        ASSERT_EQ(notes.size(), c.told ? 1u : 0u) << c.what;
        if (c.told) {
            EXPECT_EQ(notes[0].cause, kHarmBounds) << c.what;
        }
    }
    maxHealth = kFullHealthHighDamage;
    // SetUpHealth fills the slot to whatever maxHealth holds.
    SetUpHealth(kVictim);
    EXPECT_EQ(pHealth[kVictim], kFullHealthHighDamage);
}

TEST_F(HarmTest, EveryChangeIsToldWithWhoDidItAndWhatIsLeft) {
    pHealth[kVictim] = 100;
    Hurt(kVictim, 5, kAttacker, kMove);
    HurtReal(kVictim, 0.0f, kAttacker, kMove);   // a blow that took nothing is still a blow
    Heal(kVictim, 1, kHarmRecovery);
    ASSERT_EQ(notes.size(), 3u);
    // A loss is reported as a positive amount and a gain as a negative one, each with the health
    // left after it; a heal has no attacker, so its attacker is 0.
    const HarmNote expected[] = {
        {kVictim, kAttacker, kMove, 5, 95},
        {kVictim, kAttacker, kMove, 0, 95},
        {kVictim, 0, kHarmRecovery, -1, 96},
    };
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].victim, expected[i].victim) << i;
        EXPECT_EQ(notes[i].attacker, expected[i].attacker) << i;
        EXPECT_EQ(notes[i].cause, expected[i].cause) << i;
        EXPECT_EQ(notes[i].amount, expected[i].amount) << i;
        EXPECT_EQ(notes[i].health, expected[i].health) << i;
    }
}

TEST(HarmCauses, EveryNamedCauseHasItsOwnNameThatACsvLineCanHold) {
    std::set<std::string> names;
    // Every cause from kHarmLastNamed to kHarmSetUp needs a unique, non-empty name without comma,
    // space or newline.
    for (int cause = kHarmLastNamed; cause <= kHarmSetUp; ++cause) {
        const std::string name(HarmCauseName(cause));
        EXPECT_FALSE(name.empty()) << cause;
        EXPECT_EQ(name.find_first_of(", \n"), std::string::npos) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    EXPECT_TRUE(HarmCauseName(0).empty());
    EXPECT_TRUE(HarmCauseName(kMove).empty());
}

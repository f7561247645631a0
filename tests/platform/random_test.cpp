/*
 * Checks the game's random draws: a real draw never reaches its upper bound, an integer draw
 * covers both ends, equal or reversed bounds stay in range, and a seed replays the game's sequence
 * even when separate drawing-only draws are made between its draws.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "platform/random.h"

TEST(Random, RealDrawStaysInHalfOpenRange) {
    plat::seedRandom(99);
    struct Case { float a, b; };
    // Near 16777216 floats lie a whole apart, so a draw rounded upward would land on the upper
    // bound.
    for (Case c : {Case{0, 1}, Case{10, 11}, Case{-5, 5}, Case{1e6f, 1e6f + 1}, Case{16777215.0f, 16777216.0f}}) {
        for (int i = 0; i < 20000; ++i) {
            const float r = Rnd(c.a, c.b);
            ASSERT_GE(r, c.a);
            ASSERT_LT(r, c.b) << "drew the upper bound of [" << c.a << ", " << c.b << ")";
        }
    }
}

TEST(Random, EqualAndReversedBounds) {
    plat::seedRandom(7);
    EXPECT_EQ(Rnd(3, 3), 3.0f);
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd(1, 0);   // (0, 1]: truncates to 0 except at 1
        ASSERT_GT(r, 0.0f);
        ASSERT_LE(r, 1.0f);
        // Reversed integer bounds still yield one of the two ends.
        const int n = Rand(1, 0);
        ASSERT_TRUE(n == 0 || n == 1);
    }
    EXPECT_EQ(Rand(4, 4), 4);
}

TEST(Random, IntegerDrawIsInclusiveAndReachesBothEnds) {
    plat::seedRandom(3);
    bool seenLo = false, seenHi = false;
    // Two thousand draws over five values make an end never drawn very unlikely.
    for (int i = 0; i < 2000; ++i) {
        const int n = Rand(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        seenLo |= n == -2;
        seenHi |= n == 2;
    }
    EXPECT_TRUE(seenLo && seenHi);
}

TEST(Random, SameSeedSameSequenceAndDrawStreamIsSeparate) {
    plat::seedRandom(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Rand(0, 1000));
    plat::seedRandom(1234);
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(Rand(0, 1000), first[i]);
        plat::drawRand(0, 9);   // drawing-only draws must not disturb the game's stream
    }
    for (int i = 25; i < 50; ++i) ASSERT_EQ(Rand(0, 1000), first[i]);
}

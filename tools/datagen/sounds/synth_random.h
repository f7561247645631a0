// The synthesiser's own random numbers: every sound seeds one of these from a constant,
// so a sound comes out the same whichever thread makes it and in whatever order.
// Each number is drawn in a statement of its own (or in a braced list, which is read
// left to right), never two in one call's arguments: C++ leaves the order of those to
// the compiler, and a sound must not change with the compiler. Where the draws look out
// of order, they are in the order the sounds were tuned with.
#pragma once

#include <cstdint>

#include "platform/random.h"

namespace sounds {

class SynthRandom {
public:
    explicit SynthRandom(std::uint64_t seed) { gen_.state = seed; }

    std::uint64_t next() { return gen_.next(); }
    // [0, 1)
    float uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
    // [a, b)
    float range(float a, float b) { return a + (b - a) * uniform(); }
    // [-1, 1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    // 0 .. n-1
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(float p) { return uniform() < p; }

private:
    plat::SplitMix64 gen_;
};

}  // namespace sounds

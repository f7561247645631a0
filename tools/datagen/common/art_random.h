// A small deterministic random generator for generated art. Every picture seeds its
// own, so drawing one picture differently never shifts the look of another, and the
// game's own generators are never touched. As with the sounds' generator, each number
// is drawn in a statement of its own or a braced list, never two in one call's
// arguments, whose order is the compiler's choice.
#pragma once

#include <cstdint>

#include "platform/random.h"

namespace datagen {

class ArtRandom {
public:
    explicit ArtRandom(std::uint64_t seed) { gen_.state = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull; }

    std::uint64_t next() { return gen_.next(); }
    // A real in [a, b).
    double real(double a, double b) { return a + (b - a) * gen_.unit(); }
    // An integer in [a, b], both included.
    int integer(int a, int b) { return a + int(next() % std::uint64_t(b - a + 1)); }
    bool chance(double p) { return real(0.0, 1.0) < p; }

private:
    plat::SplitMix64 gen_;
};

// Smooth value noise in [0, 1] on a lattice of the given cell size, the same for the
// same (x, y, seed) everywhere: textures, clouds and smoke.
double valueNoise(double x, double y, std::uint32_t seed);
// Several octaves of valueNoise, still in [0, 1].
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);

}  // namespace datagen

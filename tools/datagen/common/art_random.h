// A small deterministic random generator for generated art. Every picture seeds its
// own, so drawing one picture differently never shifts the look of another, and the
// game's own generators are never touched.
#pragma once

#include <cstdint>

namespace datagen {

class ArtRandom {
public:
    explicit ArtRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    std::uint64_t next() {   // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A real in [a, b).
    double real(double a, double b) { return a + (b - a) * (double(next() >> 11) * (1.0 / 9007199254740992.0)); }
    // An integer in [a, b], both included.
    int integer(int a, int b) { return a + int(next() % std::uint64_t(b - a + 1)); }
    bool chance(double p) { return real(0.0, 1.0) < p; }

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1] on a lattice of the given cell size, the same for the
// same (x, y, seed) everywhere: textures, clouds and smoke.
double valueNoise(double x, double y, std::uint32_t seed);
// Several octaves of valueNoise, still in [0, 1].
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);

}  // namespace datagen

/*
 * Deterministic value noise: lattice hashes integer coordinates and a seed to a number in [0, 1].
 * valueNoise blends the four lattice corners around a point with a smoothstep weight, and
 * fractalNoise sums octaves at doubling frequency and halving weight, divided by the weights'
 * total.
 */
#include "common/art_random.h"

#include <cmath>

namespace datagen {

namespace {

double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits are divided by their maximum, so both 0 and 1 can come out.
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smoothstep maps 0, 0.5 and 1 to themselves, with zero slope at both ends, so cells join without
// creases.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    // Flooring sends negative coordinates down: x = -0.25 lies in cell -1 with a fraction of 0.75.
    const int ix = int(fx), iy = int(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1.0 - ty) + (c + (d - c) * tx) * ty;
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * valueNoise(x, y, seed + std::uint32_t(i) * 101u);
        total += weight;
        weight *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    // With 3 octaves the weights are 1, 0.5 and 0.25, totalling 1.75, which keeps the sum in [0,
    // 1].
    return sum / total;
}

}  // namespace datagen

// Random numbers. The game draws from one seeded generator; what only drawing uses
// (tag and meter colours) draws from a second, separate stream, so that drawing a match
// or not never changes it.
#pragma once

#include <cstdint>

// A real uniform in [a, b): a + (b - a) * u with u in [0, 1). Equal bounds give a;
// reversed bounds are fine; b itself is never returned, even after float rounding.
float Rnd(float a, float b);
// An integer uniform over a..b, both included (reversed bounds fine).
int Rand(int a, int b);
// Rnd truncated towards zero, the way the game turns a real draw into a whole number:
// TruncRnd(2, 5) gives 2, 3 or 4.
int TruncRnd(float a, float b);
// The one-in-n roll: TruncRnd(0, n) = 0. Certain for n <= 1, so a bound computed from
// an attribute can never divide by nothing or roll backwards.
bool OneIn(int n);

namespace plat {

// The generator behind both streams: splitmix64, small, fast, and its whole state is
// one number, which makes a match's random state trivial to checksum and to restore.
// The data generator runs streams of its own on it, seeded per picture and per sound.
struct SplitMix64 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // u in [0, 1) with 53 bits.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
};

void seedRandom(std::uint64_t seed);
// The generator's state, for match checksums and replays.
std::uint64_t randomState();

// The drawing-only stream.
float drawRnd(float a, float b);
int drawRand(int a, int b);

}  // namespace plat

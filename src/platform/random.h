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

namespace plat {

void seedRandom(std::uint64_t seed);
// The generator's state, for match checksums and replays.
std::uint64_t randomState();

// The drawing-only stream.
void seedDrawRandom(std::uint64_t seed);
float drawRnd(float a, float b);
int drawRand(int a, int b);

}  // namespace plat

#include "platform/random.h"

#include <cmath>

namespace plat {
namespace {

SplitMix64 g_game;
SplitMix64 g_draw;

float realIn(SplitMix64& gen, float a, float b) {
    const double u = gen.unit();
    float r = static_cast<float>(double(a) + (double(b) - double(a)) * u);
    // Rounding to float can land on b itself; step back towards a so b is never drawn.
    if (r == b && a != b) r = std::nextafter(b, a);
    return r;
}

int intIn(SplitMix64& gen, int a, int b) {
    const long long lo = a < b ? a : b;
    const long long hi = a < b ? b : a;
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return static_cast<int>(lo + static_cast<long long>(gen.next() % span));
}

}  // namespace

void seedRandom(std::uint64_t seed) { g_game.state = seed; }
std::uint64_t randomState() { return g_game.state; }
float drawRnd(float a, float b) { return realIn(g_draw, a, b); }
int drawRand(int a, int b) { return intIn(g_draw, a, b); }

}  // namespace plat

float Rnd(float a, float b) { return plat::realIn(plat::g_game, a, b); }
int Rand(int a, int b) { return plat::intIn(plat::g_game, a, b); }
int TruncRnd(float a, float b) { return static_cast<int>(Rnd(a, b)); }

bool OneIn(int n) {
    // Still draws for n <= 1, so the stream of numbers does not depend on the bound.
    const int r = TruncRnd(0.0f, static_cast<float>(n));
    return n <= 1 || r == 0;
}

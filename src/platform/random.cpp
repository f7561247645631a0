#include "platform/random.h"

#include <cmath>

namespace plat {
namespace {

// splitmix64: small, fast, and its whole state is one number, which makes a match's
// random state trivial to checksum and to restore.
struct SplitMix {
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

SplitMix g_game;
SplitMix g_draw;

float realIn(SplitMix& gen, float a, float b) {
    const double u = gen.unit();
    float r = static_cast<float>(double(a) + (double(b) - double(a)) * u);
    // Rounding to float can land on b itself; step back towards a so b is never drawn.
    if (r == b && a != b) r = std::nextafter(b, a);
    return r;
}

int intIn(SplitMix& gen, int a, int b) {
    const long long lo = a < b ? a : b;
    const long long hi = a < b ? b : a;
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return static_cast<int>(lo + static_cast<long long>(gen.next() % span));
}

}  // namespace

void seedRandom(std::uint64_t seed) { g_game.state = seed; }
std::uint64_t randomState() { return g_game.state; }
void seedDrawRandom(std::uint64_t seed) { g_draw.state = seed ^ 0x5bd1e9955bd1e995ULL; }
float drawRnd(float a, float b) { return realIn(g_draw, a, b); }
int drawRand(int a, int b) { return intIn(g_draw, a, b); }

}  // namespace plat

float Rnd(float a, float b) { return plat::realIn(plat::g_game, a, b); }
int Rand(int a, int b) { return plat::intIn(plat::g_game, a, b); }

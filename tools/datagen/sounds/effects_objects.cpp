// Sounds of things: metal, wood and glass breaking and clattering, the bell, the
// referee's whistle, and fire.
#include <algorithm>

#include "sounds/effects.h"

namespace sounds {
namespace {

// A metal object struck: a set of inharmonic partials, scaled by size, over a hit of noise.
Samples metalHit(double seconds, float scale, float tauScale, SynthRandom& rng) {
    static const Mode kPlate[] = {{318, 0.5f, 0.25f},  {527, 0.8f, 0.35f},  {845, 0.7f, 0.30f},  {1230, 0.6f, 0.22f},
                                  {1770, 0.5f, 0.18f}, {2410, 0.4f, 0.12f}, {3120, 0.3f, 0.09f}, {4250, 0.2f, 0.06f}};
    std::vector<Mode> modes;
    for (const Mode& m : kPlate)
        modes.push_back({m.hz * scale * rng.range(0.97f, 1.03f), m.gain * rng.range(0.7f, 1.0f), m.tau * tauScale});
    Samples s = ring(modes, seconds, rng);
    mixInto(s, burst(seconds, 3000, 0.6f, 0.0005f, 0.012f, rng), 0, 1.5f);
    return s;
}

Samples woodKnock(float hz, float tau, SynthRandom& rng) {
    const std::vector<Mode> modes = {{hz, 1.0f, tau}, {hz * 2.3f, 0.6f, tau * 0.7f}, {hz * 4.1f, 0.3f, tau * 0.5f}};
    Samples s = ring(modes, tau * 6.0, rng);
    mixInto(s, burst(tau * 6.0, hz * 5.0f, 0.7f, 0.0005f, 0.006f, rng), 0, 1.0f);
    return s;
}

}  // namespace

Samples chairSound(SynthRandom& rng) {
    Samples s = metalHit(1.4, 1.0f, 1.0f, rng);
    // The seat and the legs clank a moment after the first hit.
    mixInto(s, metalHit(1.0, 1.27f, 0.6f, rng), samplesFor(0.085), 0.35f);
    mixInto(s, metalHit(0.6, 0.83f, 0.4f, rng), samplesFor(0.16), 0.15f);
    mixInto(s, fadingNoise(0.2, Biquad(Biquad::Lowpass, 300, 0.8f), 0.0005f, 0.03f, rng), 0, 1.2f);
    finish(s, 0.25, 0.9f);
    return s;
}

Samples woodSound(SynthRandom& rng) {
    Samples s = silence(1.4);
    // The crack of the top giving way.
    mixInto(s, fadingNoise(0.1, Biquad(Biquad::Highpass, 900, 0.7f), 0.0005f, 0.012f, rng), 0, 1.4f);
    mixInto(s, fadingNoise(0.5, Biquad(Biquad::Lowpass, 260, 0.8f), 0.001f, 0.09f, rng), samplesFor(0.01), 2.5f);
    // Boards and splinters knocking together as the pieces settle.
    for (int k = 0; k < 22; ++k) {
        const float u = rng.uniform(), v = rng.uniform();
        const float t = 0.01f + 0.75f * u * v;
        const float hz = rng.range(170, 900);
        const float gain = rng.range(0.25f, 0.7f) * decayAt(t, 0.4f);
        mixInto(s, woodKnock(hz, rng.range(0.02f, 0.06f), rng), samplesFor(t), gain);
    }
    mixInto(s, fadingNoise(1.4, Biquad(Biquad::Bandpass, 2200, 0.8f), 0.001f, 0.22f, rng), 0, 0.3f);
    finish(s, 0.2, 0.9f);
    return s;
}

Samples glassSound(SynthRandom& rng) {
    Samples s = silence(1.7);
    mixInto(s, fadingNoise(1.7, Biquad(Biquad::Highpass, 3500, 0.7f), 0.002f, 0.13f, rng), 0, 0.8f);
    mixInto(s, burst(0.2, 1200, 0.7f, 0.0005f, 0.02f, rng), 0, 0.9f);
    // Shards: many tiny bright rings, thickest at the break and thinning out.
    for (int k = 0; k < 110; ++k) {
        const float u = rng.uniform(), v = rng.uniform();
        const float t = 1.3f * u * v;
        const float hz = rng.range(2500, 8500);
        const std::vector<Mode> shard = {{hz, 1.0f, rng.range(0.015f, 0.07f)}, {hz * rng.range(1.4f, 1.9f), 0.5f, 0.02f}};
        const float gain = rng.range(0.05f, 0.25f) * decayAt(t, 0.5f);
        mixInto(s, ring(shard, 0.25, rng), samplesFor(t), gain);
    }
    finish(s, 0.25, 0.85f);
    return s;
}

Samples trashSound(SynthRandom& rng) {
    Samples s = silence(0.9);
    // A dented can: the hit and a few bounces, each ringing a little differently.
    const float bounces[] = {0.0f, 0.075f, 0.17f, 0.29f};
    for (int k = 0; k < 4; ++k) {
        const float scale = rng.range(1.1f, 1.6f);
        mixInto(s, metalHit(0.6, scale, 0.35f, rng), samplesFor(bounces[k]), 1.0f / (1.0f + 1.2f * static_cast<float>(k)));
    }
    mixInto(s, fadingNoise(0.9, Biquad(Biquad::Bandpass, 4200, 1.0f), 0.001f, 0.15f, rng), 0, 0.4f);
    finish(s, 0.15, 0.88f);
    return s;
}

Samples cartSound(SynthRandom& rng) {
    const double seconds = 1.3;
    const long n = samplesFor(seconds);
    Samples s(static_cast<size_t>(n), 0.0f);
    // Wheels rumbling over the floor, bumping at each turn of a wobbly castor.
    const Samples rumble = filteredNoise(n, Biquad(Biquad::Lowpass, 220, 0.9f), rng);
    Oscillator wobble;
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = std::min(1.0f, t / 0.05f) * (t > 0.9f ? decayAt(t - 0.9f, 0.12f) : 1.0f);
        s[static_cast<size_t>(i)] = rumble[static_cast<size_t>(i)] * 1.6f * env * (0.7f + 0.3f * wobble.sine(13));
    }
    // The wire basket rattling.
    for (int k = 0; k < 34; ++k) {
        const float t = rng.range(0.0f, 1.0f);
        const std::vector<Mode> wire = {{rng.range(1800, 4500), 1.0f, 0.02f}, {rng.range(900, 1500), 0.6f, 0.03f}};
        const float gain = rng.range(0.08f, 0.25f);
        mixInto(s, ring(wire, 0.12, rng), samplesFor(t), gain);
    }
    mixInto(s, metalHit(0.8, 1.4f, 0.4f, rng), samplesFor(0.02), 0.6f);
    finish(s, 0.15, 0.85f);
    return s;
}

Samples tacksSound(SynthRandom& rng) {
    Samples s = silence(1.0);
    mixInto(s, burst(0.2, 700, 0.7f, 0.001f, 0.03f, rng), 0, 0.6f);
    // A box of pins spilling: a shower of tiny ticks.
    for (int k = 0; k < 90; ++k) {
        const float u = rng.uniform(), v = rng.uniform();
        const float t = 0.01f + 0.85f * u * v;
        const std::vector<Mode> pin = {{rng.range(5500, 9500), 1.0f, rng.range(0.004f, 0.012f)}};
        Samples tick = ring(pin, 0.05, rng);
        mixInto(tick, burst(0.02, 6500, 1.0f, 0.0002f, 0.0015f, rng), 0, 1.0f);
        mixInto(s, tick, samplesFor(t), rng.range(0.2f, 0.6f) * decayAt(t, 0.5f));
    }
    finish(s, 0.1, 0.8f);
    return s;
}

Samples bellSound(SynthRandom& rng) {
    Samples s = silence(2.6);
    // A ring bell's partials; struck three times.
    constexpr float f = 1046.0f;
    const std::vector<Mode> bell = {{f * 0.5f, 0.15f, 1.2f}, {f, 1.0f, 1.5f},          {f * 2.32f, 0.55f, 0.8f},
                                    {f * 4.25f, 0.35f, 0.45f}, {f * 6.63f, 0.2f, 0.25f}, {f * 9.38f, 0.1f, 0.15f}};
    for (int k = 0; k < 3; ++k) {
        Samples strike = ring(bell, 2.6 - 0.28 * k, rng);
        mixInto(strike, burst(0.02, 5000, 0.8f, 0.0002f, 0.002f, rng), 0, 0.6f);
        mixInto(s, strike, samplesFor(0.28 * k), 1.0f);
    }
    finish(s, 0.4, 0.85f);
    return s;
}

Samples whistleSound(SynthRandom& rng) {
    Samples s = silence(1.0);
    // Two blasts of a pea whistle: the pea makes the quick flutter.
    const float blasts[][2] = {{0.0f, 0.22f}, {0.30f, 0.62f}};
    for (const auto& b : blasts) {
        const long n = samplesFor(b[1]);
        Samples tone(static_cast<size_t>(n));
        Oscillator osc, pea;
        const Samples air = filteredNoise(n, Biquad(Biquad::Bandpass, 2900, 2.0f), rng);
        for (long i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float flutter = pea.sine(34);
            const float env = std::min(1.0f, t / 0.015f) * std::min(1.0f, (b[1] - t) / 0.03f);
            tone[static_cast<size_t>(i)] =
                (osc.sine(2850.0f * (1.0f + 0.025f * flutter)) * (0.8f + 0.2f * flutter) + air[static_cast<size_t>(i)] * 0.6f) * env;
        }
        mixInto(s, tone, samplesFor(b[0]), 1.0f);
    }
    scaleToPeak(s, 0.75f);
    return s;
}

Samples fireLoop(SynthRandom& rng) {
    const long n = samplesFor(6.0);
    // Every part is periodic in the loop's length: noise filtered round the loop, flicker
    // made of whole cycles per loop, crackles folded over the end onto the start.
    const Samples roar = filteredNoise(n, Biquad(Biquad::Lowpass, 420, 0.7f), rng, true);
    const Samples hiss = filteredNoise(n, Biquad(Biquad::Bandpass, 3200, 0.7f), rng, true);
    const int cycles[] = {3, 7, 11, 17};
    float phase[4];
    for (float& p : phase) p = rng.uniform() * 2 * kPi;
    Samples s(static_cast<size_t>(n), 0.0f);
    for (long i = 0; i < n; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(n);
        float flicker = 0.6f;
        for (int k = 0; k < 4; ++k) flicker += 0.1f * std::sin(2 * kPi * cycles[k] * x + phase[k]);
        s[static_cast<size_t>(i)] = roar[static_cast<size_t>(i)] * 2.2f * flicker + hiss[static_cast<size_t>(i)] * 0.25f * flicker;
    }
    for (int k = 0; k < 170; ++k) {
        const float loud = rng.chance(0.1f) ? rng.range(0.6f, 1.0f) : rng.range(0.1f, 0.4f);
        const float tau = rng.range(0.002f, 0.008f), q = rng.range(0.8f, 3.0f), hz = rng.range(700, 5000);
        const Samples pop = burst(0.04, hz, q, 0.0003f, tau, rng);
        mixInto(s, pop, rng.below(static_cast<int>(n)), loud * 1.3f, true);
    }
    startAtQuietest(s);
    scaleToPeak(s, 0.8f);
    return s;
}

Samples burnSound(SynthRandom& rng) {
    const long n = samplesFor(1.4);
    const Samples air = noise(n, rng);
    const Samples low = filteredNoise(n, Biquad(Biquad::Lowpass, 160, 0.8f), rng);
    Samples s(static_cast<size_t>(n), 0.0f);
    Biquad bp;
    // The flame catches: a swell of air that brightens, then falls away.
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float swell = t < 0.18f ? std::pow(t / 0.18f, 2.0f) : decayAt(t - 0.18f, 0.38f);
        const float centre = t < 0.18f ? 300.0f + 2200.0f * (t / 0.18f) : 600.0f + 1900.0f * decayAt(t - 0.18f, 0.25f);
        if (i % 32 == 0) bp.set(Biquad::Bandpass, centre, 0.9f);
        s[static_cast<size_t>(i)] = (bp.process(air[static_cast<size_t>(i)]) + low[static_cast<size_t>(i)] * 2.0f) * swell;
    }
    for (int k = 0; k < 14; ++k) {
        const float t = rng.range(0.2f, 1.2f);
        const float gain = rng.range(0.1f, 0.3f), hz = rng.range(900, 4000);
        mixInto(s, burst(0.03, hz, 1.5f, 0.0003f, 0.004f, rng), samplesFor(t), gain);
    }
    finish(s, 0.15, 0.85f);
    return s;
}

}  // namespace sounds

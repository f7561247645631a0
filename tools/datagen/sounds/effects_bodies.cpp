// Sounds of bodies: strikes, falls, heavy impacts, scuffles, cuts, and the blast.
#include <algorithm>

#include "sounds/effects.h"

namespace sounds {
namespace {

// A low body thump: a sine that drops from twice its pitch, over low-passed noise.
Samples thump(double seconds, float hz, float tau, float noiseShare, SynthRandom& rng) {
    Samples s = silence(seconds);
    Oscillator osc;
    const Samples rumble = filteredNoise(static_cast<long>(s.size()), Biquad(Biquad::Lowpass, hz * 3.0f, 0.8f), rng);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float pitch = hz * (1.0f + decayAt(t, 0.025f));
        const float env = std::min(1.0f, t / 0.002f) * decayAt(t, tau);
        s[i] = (osc.sine(pitch) * (1.0f - noiseShare) + rumble[i] * noiseShare * 2.5f) * env;
    }
    return s;
}

// The mid-range slap of a body or a blast: what a laptop's or a phone's small speaker
// plays of a hit, when the thump under it is too low for them to reproduce at all.
Samples midSlap(double seconds, float hz, float tau, SynthRandom& rng) {
    Samples s = burst(seconds, hz, 1.1f, 0.0008f, tau, rng);
    mixInto(s, burst(seconds, hz * 2.1f, 1.3f, 0.0005f, tau * 0.6f, rng), 0, 0.6f);
    return s;
}

// The click at the very front of a strike.
Samples click(float hz, SynthRandom& rng) { return burst(0.02, hz, 0.7f, 0.0005f, 0.0025f, rng); }

// A blow squeezed as a mixing desk's compressor would: its first crack rounded off, so
// that at the same peak its body is some 4 dB louder and a light punch is still heard
// over a full hall.
constexpr float kBlowSqueeze = 2.0f;
void squeeze(Samples& s) {
    scaleToPeak(s, 1.0f);
    softClip(s, kBlowSqueeze);
}

struct HitRow {
    float bodyHz, bodyTau, slapHz, slapTau, slapLevel, metal;
    double seconds;
};

// Heavier strikes drop in pitch, last longer and carry more body than slap.
constexpr HitRow kHits[] = {
    {190, 0.045f, 2600, 0.018f, 0.95f, 0.0f, 0.30},
    {150, 0.060f, 2100, 0.022f, 0.85f, 0.0f, 0.35},
    {120, 0.080f, 1700, 0.026f, 0.75f, 0.0f, 0.45},
    {95, 0.100f, 1400, 0.030f, 0.60f, 0.45f, 0.70},
};

}  // namespace

Samples hitSound(int weight, SynthRandom& rng) {
    const HitRow& row = kHits[std::clamp(weight, 1, 4) - 1];
    Samples s = thump(row.seconds, row.bodyHz, row.bodyTau, 0.35f, rng);
    mixInto(s, burst(row.seconds, row.slapHz, 0.9f, 0.001f, row.slapTau, rng), 0, row.slapLevel * 1.5f);
    mixInto(s, click(4500, rng), 0, 0.5f);
    if (row.metal > 0) {
        const std::vector<Mode> sign = {{610, 0.5f, 0.18f}, {1370, 0.6f, 0.14f}, {2230, 0.4f, 0.10f},
                                        {3180, 0.3f, 0.07f}, {4410, 0.2f, 0.05f}};
        mixInto(s, ring(sign, row.seconds, rng), 0, row.metal * 0.35f);
    }
    squeeze(s);
    finish(s, 0.05, 0.9f);
    return s;
}

Samples fallSound(SynthRandom& rng) {
    Samples s = thump(1.2, 62, 0.22f, 0.45f, rng);
    // The mat's slap, a small bounce, and the ring's springs and ropes ringing on.
    mixInto(s, burst(0.3, 1200, 0.7f, 0.001f, 0.035f, rng), 0, 0.9f);
    mixInto(s, midSlap(0.4, 420, 0.07f, rng), 0, 4.5f);
    mixInto(s, thump(0.4, 75, 0.06f, 0.5f, rng), samplesFor(0.11), 0.35f);
    const std::vector<Mode> ring_ = {{97, 0.25f, 0.35f}, {163, 0.2f, 0.28f}, {231, 0.15f, 0.22f}, {340, 0.08f, 0.15f}};
    mixInto(s, ring(ring_, 1.2, rng), samplesFor(0.004), 0.6f);
    squeeze(s);
    finish(s, 0.2, 0.9f);
    return s;
}

Samples impactSound(SynthRandom& rng) {
    Samples s = fallingSine(1.3, 34.0f, 70.0f, 0.06f, 0.003f, 0.32f);
    mixInto(s, fadingNoise(1.3, Biquad(Biquad::Lowpass, 220, 0.9f), 0.001f, 0.18f, rng), 0, 2.2f);
    mixInto(s, burst(0.4, 900, 0.5f, 0.001f, 0.05f, rng), 0, 0.8f);
    mixInto(s, midSlap(0.6, 360, 0.1f, rng), 0, 5.0f);
    mixInto(s, click(3000, rng), 0, 0.4f);
    const std::vector<Mode> frame = {{71, 0.3f, 0.5f}, {118, 0.2f, 0.35f}, {205, 0.12f, 0.25f}};
    mixInto(s, ring(frame, 1.3, rng), 0, 0.5f);
    softClip(s, 1.6f);
    finish(s, 0.25, 0.85f);
    return s;
}

Samples explodeSound(SynthRandom& rng) {
    const double seconds = 3.0;
    const long n = samplesFor(seconds);
    Samples s(static_cast<size_t>(n), 0.0f);
    // The roar: noise whose brightness falls as the blast spreads.
    mixInto(s, glidingNoise(seconds, Biquad::Lowpass, 3650, 150, 0.25f, 0.8f, 0.004f, 0.7f, rng), 0, 2.0f);
    Oscillator sub;
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[static_cast<size_t>(i)] += sub.sine(26.0f + 40.0f * decayAt(t, 0.15f)) * decayAt(t, 0.9f) * 0.9f;
    }
    mixInto(s, burst(0.2, 2500, 0.4f, 0.0005f, 0.02f, rng), 0, 1.2f);
    mixInto(s, midSlap(1.2, 320, 0.25f, rng), 0, 5.0f);
    // Debris falling back, thinning out.
    for (int k = 0; k < 70; ++k) {
        const float u = rng.uniform(), v = rng.uniform();
        const float t = 0.15f + 2.2f * u * v;
        const float gain = rng.range(0.05f, 0.3f) * decayAt(t, 1.0f);
        const float tau = rng.range(0.004f, 0.015f), hz = rng.range(600, 4000);
        mixInto(s, burst(0.06, hz, 1.5f, 0.0005f, tau, rng), samplesFor(t), gain);
    }
    softClip(s, 2.0f);
    fadeOut(s, 0.6);
    // A roar of noise is what a lossy encoder codes most loosely; leave it headroom.
    scaleToPeak(s, 0.6f);
    return s;
}

Samples shuffleSound(SynthRandom& rng) {
    const long n = samplesFor(0.45);
    const Samples cloth = filteredNoise(n, Biquad(Biquad::Bandpass, 2400, 0.6f), rng);
    const Samples feet = filteredNoise(n, Biquad(Biquad::Lowpass, 320, 0.7f), rng);
    // A few quick tugs of cloth and a scuff of feet.
    std::vector<float> bumps;
    for (int k = 0; k < 4; ++k) bumps.push_back(0.02f + 0.09f * static_cast<float>(k) + rng.range(0, 0.04f));
    Samples s(static_cast<size_t>(n), 0.0f);
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float env = 0;
        for (size_t k = 0; k < bumps.size(); ++k) {
            const float d = t - bumps[k];
            if (d > 0) env += std::min(1.0f, d / 0.008f) * decayAt(d, 0.035f) * (1.0f - 0.15f * static_cast<float>(k));
        }
        s[static_cast<size_t>(i)] = cloth[static_cast<size_t>(i)] * env + feet[static_cast<size_t>(i)] * env * 1.5f;
    }
    finish(s, 0.05, 0.8f);
    return s;
}

Samples stabSound(SynthRandom& rng) {
    Samples s = thump(0.5, 180, 0.04f, 0.5f, rng);
    mixInto(s, click(6000, rng), 0, 0.8f);
    // The wet squelch: a narrow band of noise sliding down.
    mixInto(s, glidingNoise(0.25, Biquad::Bandpass, 1950, 350, 0.08f, 3.0f, 0.01f, 0.07f, rng), samplesFor(0.015), 2.5f);
    finish(s, 0.05, 0.85f);
    return s;
}

Samples bleedSound(SynthRandom& rng) {
    Samples s = silence(0.7);
    mixInto(s, glidingNoise(0.15, Biquad::Bandpass, 2500, 300, 0.03f, 1.5f, 0.002f, 0.035f, rng), 0, 2.0f);
    mixInto(s, thump(0.2, 140, 0.03f, 0.6f, rng), 0, 0.5f);
    // Drips: tiny rising plips.
    for (int k = 0; k < 4; ++k) {
        const float at = 0.18f + 0.11f * static_cast<float>(k) + rng.range(0, 0.05f);
        Samples plip = silence(0.06);
        Oscillator osc;
        const float base = rng.range(500, 800);
        for (size_t i = 0; i < plip.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            plip[i] = osc.sine(base * (1.0f + 1.5f * (1.0f - decayAt(t, 0.012f)))) * decayAt(t, 0.015f);
        }
        mixInto(s, plip, samplesFor(at), 0.25f - 0.04f * static_cast<float>(k));
    }
    finish(s, 0.05, 0.85f);
    return s;
}

Samples micSound(SynthRandom& rng) {
    Samples s = thump(0.6, 85, 0.07f, 0.4f, rng);
    mixInto(s, burst(0.3, 160, 1.5f, 0.001f, 0.05f, rng), 0, 1.0f);
    // A short squeal of feedback that the engineer pulls down at once.
    const long n = samplesFor(0.42);
    Samples squeal(static_cast<size_t>(n));
    Oscillator osc, wobble;
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = std::min(1.0f, t / 0.12f) * (t > 0.28f ? decayAt(t - 0.28f, 0.03f) : 1.0f);
        squeal[static_cast<size_t>(i)] = osc.sine(2150.0f * (1.0f + 0.004f * wobble.sine(6))) * env;
    }
    mixInto(s, squeal, samplesFor(0.08), 0.18f);
    finish(s, 0.05, 0.85f);
    return s;
}

}  // namespace sounds

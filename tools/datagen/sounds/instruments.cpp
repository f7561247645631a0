/*
 * Renders each instrument's sound as a buffer of float samples: drums built from oscillators,
 * noise bursts and filters, and pitched notes whose loudness follows gate. makeDrumKit draws from
 * one SynthRandom in a fixed order (kick, snare, clap, three closed hats, open hat, crash, three
 * toms), so one seed always gives one kit. Each note function renders its held time plus its
 * release, so gate's fade-out fits inside the buffer. Lowpass cutoffs that move are re-set every
 * 16 samples rather than on every sample.
 */
#include "sounds/instruments.h"

#include <algorithm>

namespace sounds {
namespace {

Samples kickDrum(SynthRandom& rng) {
    Samples s = fallingSine(0.45, 48.0f, 115.0f, 0.032f, 0.001f, 0.22f, 1.6f);
    // tanh rounds off the falling sine's peaks, adding harmonics while keeping every value within
    // -1..1.
    for (float& v : s) v = std::tanh(v);
    mixInto(s, burst(0.02, 3500, 0.7f, 0.0002f, 0.002f, rng), 0, 0.5f);
    return s;
}

Samples snareDrum(SynthRandom& rng) {
    Samples s = silence(0.32);
    Oscillator a, b;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] = (a.sine(185) * 0.6f + b.sine(330) * 0.3f) * decayAt(t, 0.05f);
    }
    const Samples wires = filteredNoise(static_cast<long>(s.size()), Biquad(Biquad::Highpass, 1400, 0.7f), rng);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The noise ramps in over the first millisecond: at t = 0.0005 s the ramp is 0.5, and min
        // holds it at 1 from 0.001 s on.
        s[i] += wires[i] * std::min(1.0f, t / 0.001f) * decayAt(t, 0.09f) * 0.9f;
    }
    return s;
}

Samples clapHit(SynthRandom& rng) {
    Samples s = silence(0.3);
    // Three short bursts at 0, 10 and 20 ms, then the long tail at 30 ms, just after the last of
    // them.
    for (int k = 0; k < 3; ++k) mixInto(s, burst(0.03, 1300, 1.0f, 0.0003f, 0.004f, rng), samplesFor(0.01 * k), 0.8f);
    mixInto(s, burst(0.27, 1300, 1.0f, 0.0005f, 0.06f, rng), samplesFor(0.03), 1.0f);
    return s;
}

// Hi-hats and cymbals: a cluster of square waves at clashing pitches, filtered high.
Samples metalNoise(double seconds, float tau, float attack, SynthRandom& rng) {
    static const float kRatios[] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
    const long n = samplesFor(seconds);
    Samples s(static_cast<size_t>(n), 0.0f);
    std::vector<Oscillator> oscs;
    // Each oscillator starts from a random value drawn from rng, so the three closed-hat calls
    // give different hits.
    for (int k = 0; k < 6; ++k) oscs.emplace_back(rng.uniform());
    Samples hiss = noise(n, rng);
    for (long i = 0; i < n; ++i) {
        float v = 0;
        // Every ratio is scaled by 1.7, so 205.3 becomes about 349 Hz.
        for (int k = 0; k < 6; ++k) v += oscs[static_cast<size_t>(k)].square(kRatios[k] * 1.7f);
        s[static_cast<size_t>(i)] = v * 0.25f + hiss[static_cast<size_t>(i)] * 0.6f;
    }
    // Two identical highpass passes in series cut below 6500 Hz more steeply than one.
    filter(s, Biquad(Biquad::Highpass, 6500, 0.7f));
    filter(s, Biquad(Biquad::Highpass, 6500, 0.7f));
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // attack must be above zero, as it divides t; callers pass 0.0005 to 0.002 s.
        s[static_cast<size_t>(i)] *= std::min(1.0f, t / attack) * decayAt(t, tau);
    }
    return s;
}

Samples tomDrum(float hz, SynthRandom& rng) {
    Samples s = silence(0.5);
    Oscillator osc;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The 1 + 0.5 × decay factor bends the pitch above hz by up to half of it, following the
        // fast 0.04 decay term.
        s[i] = osc.sine(hz * (1.0f + 0.5f * decayAt(t, 0.04f))) * decayAt(t, 0.2f);
    }
    mixInto(s, burst(0.1, hz * 4, 0.8f, 0.0005f, 0.02f, rng), 0, 0.4f);
    return s;
}

// The loudness of a held note: a quick rise, the hold, and a short release after it.
float gate(float t, double seconds, float attack, float release) {
    float env = std::min(1.0f, t / attack);
    const float over = t - static_cast<float>(seconds);
    // Example with attack 0.003, seconds 0.5, release 0.04: t = 0.001 gives 0.333; t = 0.52 gives
    // over 0.02 and 0.5; t = 0.54 and later give 0. Both attack and release must be above zero.
    if (over > 0) env *= std::max(0.0f, 1.0f - over / release);
    return env;
}

}  // namespace

DrumKit makeDrumKit(SynthRandom& rng) {
    DrumKit kit;
    kit.kick = kickDrum(rng);
    kit.snare = snareDrum(rng);
    kit.clap = clapHit(rng);
    for (auto& h : kit.closedHat) h = metalNoise(0.12, 0.025f, 0.0005f, rng);
    kit.openHat = metalNoise(0.5, 0.16f, 0.001f, rng);
    kit.crash = metalNoise(2.2, 0.65f, 0.002f, rng);
    // Pitches run high to low, matching tom[0] to tom[2].
    const float toms[] = {210, 155, 110};
    for (int k = 0; k < 3; ++k) kit.tom[k] = tomDrum(toms[k], rng);
    return kit;
}

Samples bassNote(float hz, double seconds, float velocity) {
    const float release = 0.04f;
    // The buffer ends at seconds + release, exactly where gate reaches zero.
    const long n = samplesFor(seconds + release);
    Samples s(static_cast<size_t>(n));
    Oscillator saw, sub;
    Biquad lp;
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // velocity scales how far the cutoff opens above its 170 Hz floor.
        if (i % 16 == 0) lp.set(Biquad::Lowpass, 170.0f + 1300.0f * velocity * decayAt(t, 0.09f), 1.3f);
        const float v = saw.saw(hz) * 0.7f + sub.sine(hz) * 0.8f;
        s[static_cast<size_t>(i)] = lp.process(v) * gate(t, seconds, 0.003f, release) * velocity;
    }
    return s;
}

Samples leadNote(LeadKind kind, float hz, double seconds, float velocity, SynthRandom& rng) {
    // Brass gets both a slower attack and a longer release than the other kinds.
    const float release = kind == LeadKind::Brass ? 0.14f : 0.09f;
    const long n = samplesFor(seconds + release);
    Samples s(static_cast<size_t>(n));
    Oscillator a(rng.uniform()), b(rng.uniform()), vib;
    Biquad lp;
    const float attack = kind == LeadKind::Brass ? 0.03f : 0.008f;
    for (long i = 0; i < n; ++i) {
        // The clamp below keeps vibrato off for 0.2 s, then ramps it to full depth (0.6% of pitch)
        // by about 0.53 s.
        const float t = static_cast<float>(i) / kRate;
        // Vibrato creeps in on held notes, as a singer's or a player's would.
        const float wobble = 1.0f + 0.006f * vib.sine(5.5f) * std::clamp((t - 0.2f) * 3.0f, 0.0f, 1.0f);
        float v = 0, cutoff = 0;
        switch (kind) {
        case LeadKind::Saw:
            // Two saws detuned by ±0.35% beat against each other.
            v = a.saw(hz * 1.0035f * wobble) + b.saw(hz * 0.9965f * wobble);
            cutoff = 2200.0f + 2600.0f * decayAt(t, 0.15f);
            break;
        case LeadKind::Square:
            // The saw sits an octave up (2.001) and quiet under the square.
            v = a.square(hz * wobble) * 1.4f + b.saw(hz * 2.001f * wobble) * 0.2f;
            cutoff = 3800.0f;
            break;
        case LeadKind::Brass:
            v = a.saw(hz * 1.003f * wobble) + b.saw(hz * 0.997f * wobble);
            // The cutoff opens over the first 60 ms, then its swing settles toward 0.7 of full.
            cutoff = 500.0f + 2600.0f * std::min(1.0f, t / 0.06f) * (0.7f + 0.3f * decayAt(t, 0.3f));
            break;
        }
        if (i % 16 == 0) lp.set(Biquad::Lowpass, cutoff, 0.9f);
        s[static_cast<size_t>(i)] = lp.process(v) * 0.5f * gate(t, seconds, attack, release) * velocity;
    }
    return s;
}

Samples guitarChord(float rootHz, double seconds, bool muted, SynthRandom& rng) {
    const float release = muted ? 0.03f : 0.08f;
    const long n = samplesFor(seconds + release);
    Samples s(static_cast<size_t>(n), 0.0f);
    // Root, fifth (2^(7/12) ≈ 1.4983) and octave.
    const float parts[] = {1.0f, 1.4983f, 2.0f};
    std::vector<Oscillator> oscs;
    // Two oscillators per chord part, at indices 2k and 2k+1, detuned by ±0.2%.
    for (int k = 0; k < 6; ++k) oscs.emplace_back(rng.uniform());
    for (long i = 0; i < n; ++i) {
        float v = 0;
        for (int k = 0; k < 3; ++k) {
            v += oscs[static_cast<size_t>(2 * k)].saw(rootHz * parts[k] * 1.002f);
            v += oscs[static_cast<size_t>(2 * k + 1)].saw(rootHz * parts[k] * 0.998f);
        }
        // The six saws can sum to about ±6; tanh folds that drive into -1..1 as distortion.
        s[static_cast<size_t>(i)] = std::tanh(v * 1.4f);
    }
    // The amplifier's cabinet: no deep lows, no fizz; a palm mute darkens it further.
    filter(s, Biquad(Biquad::Highpass, 90, 0.7f));
    filter(s, Biquad(Biquad::Lowpass, muted ? 1100.0f : 3200.0f, 0.9f));
    filter(s, Biquad(Biquad::Lowpass, muted ? 1600.0f : 4500.0f, 0.7f));
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Muted chords die away fully, while open ones keep a 0.75 floor under the decay.
        const float body = muted ? decayAt(t, 0.09f) : 0.75f + 0.25f * decayAt(t, 0.3f);
        s[static_cast<size_t>(i)] *= gate(t, seconds, 0.004f, release) * body * 0.45f;
    }
    return s;
}

Samples stabChord(const std::vector<float>& hz, double seconds, SynthRandom& rng) {
    const float release = 0.12f;
    const long n = samplesFor(seconds + release);
    Samples s(static_cast<size_t>(n), 0.0f);
    // Each tone gets its own oscillators and filter and is added into s; an empty hz leaves
    // silence.
    for (float f : hz) {
        Oscillator a(rng.uniform()), b(rng.uniform());
        Biquad lp;
        for (long i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            if (i % 16 == 0) lp.set(Biquad::Lowpass, 600.0f + 4200.0f * decayAt(t, 0.1f), 1.0f);
            s[static_cast<size_t>(i)] += lp.process(a.saw(f * 1.004f) + b.saw(f * 0.996f)) *
                                         gate(t, seconds, 0.005f, release) * (0.55f + 0.45f * decayAt(t, 0.25f));
        }
    }
    // The sum of all tones is scaled down by one fixed factor, whatever their count.
    for (auto& v : s) v *= 0.3f;
    return s;
}

Samples padChord(const std::vector<float>& hz, double seconds, SynthRandom& rng) {
    const float release = 0.5f;
    const long n = samplesFor(seconds + release);
    Samples s(static_cast<size_t>(n), 0.0f);
    const float detune[] = {0.9955f, 1.0f, 1.0045f};
    // Three detuned saws per tone, so 3 × hz.size() oscillators, each with a random start.
    for (float f : hz)
        for (float d : detune) {
            Oscillator o(rng.uniform());
            for (long i = 0; i < n; ++i) s[static_cast<size_t>(i)] += o.saw(f * d);
        }
    filter(s, Biquad(Biquad::Lowpass, 1300, 0.7f));
    filter(s, Biquad(Biquad::Lowpass, 1800, 0.7f));
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The 0.35 s attack makes the chord swell in, and the 0.5 s release lets it fade out.
        s[static_cast<size_t>(i)] *= gate(t, seconds, 0.35f, release) * 0.12f;
    }
    return s;
}

}  // namespace sounds

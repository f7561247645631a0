#include "sounds/voice.h"

#include <algorithm>
#include <cstring>

namespace sounds {
namespace {

struct Target {
    char name;
    float hz[4];
    float gain[4];
    float level;
};

// Formant centres of a man's voice; the gains fall with the formant number as they do in speech.
constexpr Target kTargets[] = {
    {'a', {730, 1090, 2440, 3400}, {1.0f, 0.55f, 0.22f, 0.10f}, 1.0f},
    {'o', {570, 840, 2410, 3400}, {1.0f, 0.60f, 0.15f, 0.08f}, 0.95f},
    {'u', {300, 870, 2240, 3400}, {1.0f, 0.30f, 0.08f, 0.05f}, 0.8f},
    {'U', {440, 1020, 2240, 3400}, {1.0f, 0.40f, 0.12f, 0.06f}, 0.85f},
    {'A', {640, 1190, 2390, 3400}, {1.0f, 0.55f, 0.20f, 0.10f}, 1.0f},
    {'E', {660, 1720, 2410, 3500}, {1.0f, 0.60f, 0.30f, 0.12f}, 1.0f},
    {'e', {530, 1840, 2480, 3500}, {1.0f, 0.55f, 0.30f, 0.12f}, 0.95f},
    {'i', {270, 2290, 3010, 3700}, {1.0f, 0.35f, 0.30f, 0.12f}, 0.8f},
    {'I', {390, 1990, 2550, 3600}, {1.0f, 0.45f, 0.28f, 0.12f}, 0.85f},
    {'@', {500, 1500, 2500, 3500}, {1.0f, 0.45f, 0.20f, 0.10f}, 0.9f},
    {'r', {490, 1350, 1690, 3300}, {1.0f, 0.50f, 0.35f, 0.08f}, 0.8f},
    {'n', {250, 1100, 2500, 3500}, {1.0f, 0.06f, 0.04f, 0.02f}, 0.35f},
    {'w', {300, 610, 2200, 3300}, {1.0f, 0.35f, 0.05f, 0.03f}, 0.6f},
};
constexpr float kBandwidth[4] = {80, 100, 140, 200};

// A two-pole resonator scaled to pass low frequencies unchanged. Four in a row make
// the vocal tract: the formants stand out, and the fundamental stays strong under them,
// as in a real voice.
struct Resonator {
    float a1 = 0, a2 = 0, g = 1, y1 = 0, y2 = 0;
    void tune(float hz, float bandwidth) {
        const float r = std::exp(-kPi * bandwidth / kRate);
        a1 = -2.0f * r * std::cos(2.0f * kPi * std::min(hz, kRate * 0.45f) / kRate);
        a2 = r * r;
        g = 1.0f + a1 + a2;
    }
    float process(float x) {
        const float y = g * x - a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

const Target& target(char c) {
    for (const Target& t : kTargets)
        if (t.name == c) return t;
    return kTargets[0];
}

float smooth(float x) { return x * x * (3.0f - 2.0f * x); }

// The vocal tract: four formants glided between the line's vowel targets, and the
// loudness the vowel under way carries.
struct Tract {
    Resonator formant[4];
    float level = 1;

    // Tunes the tract to `frac` of the way through the line, between its `targets` vowels.
    void tuneTo(const Utterance& line, int targets, float frac) {
        const float pos = frac * static_cast<float>(targets - 1);
        const int a = std::min(static_cast<int>(pos), targets - 1), b = std::min(a + 1, targets - 1);
        const float mixB = smooth(pos - static_cast<float>(a));
        const Target& ta = target(line.vowels[a]);
        const Target& tb = target(line.vowels[b]);
        for (int k = 0; k < 4; ++k) {
            const float hz = (ta.hz[k] + (tb.hz[k] - ta.hz[k]) * mixB) * line.formantScale;
            const float bw = kBandwidth[k] * (line.formantScale > 1.05f ? 1.2f : 1.0f);
            const float weight = ta.gain[k] + (tb.gain[k] - ta.gain[k]) * mixB;
            // A weak formant in the table is a broad one here.
            formant[k].tune(hz, bw / std::max(0.25f, weight));
        }
        level = ta.level + (tb.level - ta.level) * mixB;
    }
    float process(float x) {
        for (Resonator& f : formant) x = f.process(x);
        return x;
    }
};

// The pitch glides in log frequency up to its peak and down again, with vibrato and,
// under strain, jitter.
struct Contour {
    float lnStart, lnPeak, lnEnd;
    float vibratoRate;

    float hzAt(const Utterance& line, float frac, float t, float jitter) const {
        float ln;
        if (frac < line.peakAt)
            ln = lnStart + (lnPeak - lnStart) * smooth(frac / std::max(line.peakAt, 1e-3f));
        else
            ln = lnPeak + (lnEnd - lnPeak) * smooth((frac - line.peakAt) / std::max(1.0f - line.peakAt, 1e-3f));
        const float semis = line.vibrato * std::sin(2 * kPi * vibratoRate * t) * std::min(1.0f, t * 4) +
                            jitter * line.strain * 3.0f;
        return std::exp(ln + semis * (0.693147f / 12.0f));
    }
};

// The line's loudness at t seconds in, with `left` seconds still to go.
float envelopeAt(const Utterance& line, float t, float left) {
    float env = 1.0f;
    if (t < line.attack) env = std::sin(0.5f * kPi * t / line.attack);
    if (left < line.release) env *= left / line.release;
    return env;
}

}  // namespace

Samples voice(const Utterance& line, SynthRandom& rng) {
    const long n = samplesFor(line.seconds);
    Samples out(static_cast<size_t>(std::max(0L, n)), 0.0f);
    const int targets = std::max<int>(1, static_cast<int>(std::strlen(line.vowels)));
    Oscillator buzz(rng.uniform()), under(rng.uniform());
    Tract tract;
    float tilt = 0, jitter = 0, hiss = 0;
    const float vibratoRate = rng.range(4.8f, 6.2f);
    const Contour contour{std::log(line.pitchStart), std::log(line.pitchPeak), std::log(line.pitchEnd), vibratoRate};
    float f0 = line.pitchStart;

    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float frac = static_cast<float>(i) / static_cast<float>(std::max(1L, n - 1));
        if (i % 64 == 0) tract.tuneTo(line, targets, frac);
        // The pitch is worked out every few samples, which is far finer than the ear can follow.
        if (i % 16 == 0) f0 = contour.hzAt(line, frac, t, jitter);
        jitter += (rng.bipolar() * 0.2f - jitter) * 0.01f;

        // The buzz, darkened like a glottal pulse, with a rough half-pitch undertone under strain.
        float src = buzz.saw(f0);
        src *= 1.0f + line.strain * 0.6f * under.square(f0 * 0.5f);
        tilt += (src - tilt) * 0.35f;
        hiss += (rng.bipolar() - hiss) * 0.5f;
        const float excitation = tilt * (1.0f - line.breath) + hiss * line.breath * 1.6f;

        const float y = tract.process(excitation);
        const float left = static_cast<float>(n - i) / kRate;
        out[static_cast<size_t>(i)] = y * envelopeAt(line, t, left) * tract.level;
    }
    return out;
}

}  // namespace sounds

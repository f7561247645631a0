#include "sounds/crowd.h"

#include <algorithm>

#include "sounds/voice.h"

namespace sounds {
namespace {

// One group of people calling out together: each voice says one of the words (vowel
// glides), starting somewhere in the onset window.
struct VoiceGroup {
    int count;
    float startFrom, startTo;
    float lengthFrom, lengthTo;
    const char* words[6];
    float pitchFrom, pitchTo;   // a man's pitch; women's voices are pitched up
    float womenShare;
    float rise, fall, peakAt;   // the pitch contour against each voice's own pitch
    float breath, strain;
    float level;
};

struct CrowdRow {
    double seconds;
    bool loops;
    VoiceGroup groups[2];
    float clapsPerSecond;       // applause, fading over the sound unless it loops
    int whistles;
    float bed;                  // level of the broadband roar under the voices
    float brightness;           // low-pass corner: a big hall swallows the highs
    double fade;
    // A reaction rises over its first moments: the hall answers the blow it hears, under
    // it rather than over it.
    double swell;
};

constexpr VoiceGroup kNone{};

// clang-format off
const CrowdRow kCrowd[kCrowdSounds] = {
    // 1: the murmur between the action
    {12.0, true,
     {{420, 0.0f, 12.0f, 0.12f, 0.45f, {"a@", "e", "o@", "Ii", "Ae", "u@"}, 95, 170, 0.4f, 1.05f, 0.92f, 0.3f, 0.25f, 0.0f, 0.35f},
      {60, 0.0f, 12.0f, 0.3f, 0.8f, {"ae", "oa", "aI", "eo", "@a", "Ea"}, 120, 200, 0.4f, 1.15f, 0.9f, 0.4f, 0.3f, 0.1f, 0.3f}},
     3.0f, 1, 0.35f, 2300, 0.0, 0.0},
    // 2: a cheer
    {3.2, false,
     {{130, 0.0f, 0.35f, 1.0f, 2.6f, {"eaa", "Eaa", "oa", "Eee", "aaa", "iEa"}, 150, 260, 0.4f, 1.35f, 0.9f, 0.2f, 0.35f, 0.35f, 1.0f},
      kNone},
     420.0f, 4, 0.5f, 4200, 0.8, 0.3},
    // 3: booing
    {2.9, false,
     {{110, 0.0f, 0.4f, 1.4f, 2.6f, {"uuu", "Uuu", "wuu", "wUu", "uuU", "@uu"}, 90, 150, 0.3f, 1.05f, 0.85f, 0.3f, 0.25f, 0.2f, 1.0f},
      kNone},
     0.0f, 2, 0.3f, 2600, 0.6, 0.35},
    // 4: "ooh" at a hard landing
    {1.7, false,
     {{100, 0.0f, 0.1f, 0.8f, 1.5f, {"ou", "Ou", "oU", "ou", "Uu", "oo"}, 140, 240, 0.45f, 1.3f, 0.75f, 0.15f, 0.3f, 0.15f, 1.0f},
      kNone},
     0.0f, 0, 0.35f, 3200, 0.4, 0.2},
    // 5: shock: a sharp intake of breath, then a worried murmur
    {1.9, false,
     {{80, 0.0f, 0.08f, 0.25f, 0.45f, {"aA", "A@", "EA", "aA", "A@", "EA"}, 200, 320, 0.5f, 1.1f, 1.0f, 0.3f, 0.85f, 0.0f, 1.0f},
      {70, 0.35f, 0.7f, 0.6f, 1.2f, {"o@", "ou", "@", "o@", "ou", "@"}, 120, 200, 0.45f, 1.05f, 0.8f, 0.3f, 0.3f, 0.0f, 0.45f}},
     0.0f, 0, 0.25f, 3000, 0.4, 0.06},
    // 6: a rising "whoa"
    {2.3, false,
     {{110, 0.0f, 0.25f, 1.2f, 2.0f, {"woa", "wOa", "uoa", "woA", "wou", "oa"}, 130, 230, 0.4f, 1.45f, 1.0f, 0.55f, 0.3f, 0.3f, 1.0f},
      kNone},
     150.0f, 1, 0.4f, 3600, 0.5, 0.3},
    // 7: the big ovation
    {5.5, false,
     {{240, 0.0f, 1.5f, 1.2f, 3.0f, {"eaa", "Eaa", "oa", "Eee", "aaa", "iEa"}, 150, 270, 0.4f, 1.3f, 0.9f, 0.2f, 0.35f, 0.35f, 1.0f},
      {120, 1.5f, 3.5f, 1.0f, 2.0f, {"iEa", "ieA", "Eaa", "ia", "eaa", "Ea"}, 160, 260, 0.4f, 1.3f, 0.95f, 0.3f, 0.35f, 0.3f, 0.8f}},
     700.0f, 9, 0.55f, 4500, 1.5, 0.6},
};
// clang-format on

void addVoices(Samples& dst, const VoiceGroup& g, bool wrap, SynthRandom& rng) {
    for (int k = 0; k < g.count; ++k) {
        const bool woman = rng.chance(g.womenShare);
        const float base = rng.range(g.pitchFrom, g.pitchTo) * (woman ? 1.8f : 1.0f);
        Utterance v;
        v.seconds = rng.range(g.lengthFrom, g.lengthTo);
        v.vowels = g.words[rng.below(6)];
        if (!v.vowels) v.vowels = "a";
        v.pitchStart = base;
        v.pitchPeak = base * g.rise * rng.range(0.95f, 1.05f);
        v.pitchEnd = base * g.fall;
        v.peakAt = std::clamp(g.peakAt + rng.range(-0.1f, 0.1f), 0.05f, 0.95f);
        v.formantScale = (woman ? 1.17f : 1.0f) * rng.range(0.94f, 1.06f);
        v.breath = g.breath;
        v.strain = g.strain;
        v.attack = std::min(0.08f, static_cast<float>(v.seconds) * 0.2f);
        v.release = static_cast<float>(v.seconds) * 0.35f;
        v.vibrato = rng.range(0.0f, 0.4f);
        const long at = samplesFor(rng.range(g.startFrom, g.startTo));
        const float gain = g.level * rng.range(0.4f, 1.0f);
        mixInto(dst, voice(v, rng), at, gain, wrap);
    }
}

void addApplause(Samples& dst, float clapsPerSecond, bool loops, SynthRandom& rng) {
    const double seconds = static_cast<double>(dst.size()) / kRate;
    const int claps = static_cast<int>(clapsPerSecond * seconds);
    for (int k = 0; k < claps; ++k) {
        const float t = rng.range(0.0f, static_cast<float>(seconds));
        // Applause thins out as it goes on, unless it is part of a loop.
        const float thin = loops ? 1.0f : decayAt(t, static_cast<float>(seconds) * 0.6f);
        if (!rng.chance(thin)) continue;
        const float tau = rng.range(0.006f, 0.014f), q = rng.range(0.8f, 2.0f), hz = rng.range(900, 2600);
        const Samples clap = burst(0.04, hz, q, 0.0004f, tau, rng);
        mixInto(dst, clap, samplesFor(t), rng.range(0.1f, 0.35f), loops);
    }
}

void addWhistles(Samples& dst, int whistles, bool loops, SynthRandom& rng) {
    const double seconds = static_cast<double>(dst.size()) / kRate;
    for (int k = 0; k < whistles; ++k) {
        const double length = rng.range(0.5f, 1.0f);
        const float start = rng.range(0.0f, static_cast<float>(std::max(0.1, seconds - (loops ? 0.0 : length))));
        const float hz = rng.range(2200, 3200);
        const long n = samplesFor(length);
        Samples w(static_cast<size_t>(n));
        Oscillator osc, vib;
        for (long i = 0; i < n; ++i) {
            const float x = static_cast<float>(i) / static_cast<float>(n);
            const float glide = x < 0.3f ? 0.85f + 0.5f * x : 1.0f - 0.1f * (x - 0.3f);
            const float env = std::sin(kPi * x);
            w[static_cast<size_t>(i)] = osc.sine(hz * glide * (1.0f + 0.006f * vib.sine(7))) * env;
        }
        mixInto(dst, w, samplesFor(start), rng.range(0.05f, 0.12f), loops);
    }
}

}  // namespace

bool crowdSoundLoops(int n) { return kCrowd[std::clamp(n, 1, kCrowdSounds) - 1].loops; }

Samples crowdSound(int n, SynthRandom& rng) {
    const CrowdRow& row = kCrowd[std::clamp(n, 1, kCrowdSounds) - 1];
    const long length = samplesFor(row.seconds);
    Samples s(static_cast<size_t>(length), 0.0f);
    for (const VoiceGroup& g : row.groups)
        if (g.count > 0) addVoices(s, g, row.loops, rng);
    scaleToPeak(s, 1.0f);

    // The roar of the hall under the voices, following their loudness.
    const Samples bed = filteredNoise(length, Biquad(Biquad::Bandpass, 600, 0.5f), rng, row.loops);
    float follow = 0;
    Samples envelope(static_cast<size_t>(length));
    for (int lap = 0; lap < (row.loops ? 2 : 1); ++lap)
        for (long i = 0; i < length; ++i) {
            follow += (std::fabs(s[static_cast<size_t>(i)]) - follow) * 0.0005f;
            envelope[static_cast<size_t>(i)] = follow;
        }
    for (long i = 0; i < length; ++i) s[static_cast<size_t>(i)] += bed[static_cast<size_t>(i)] * envelope[static_cast<size_t>(i)] * row.bed * 8.0f;

    if (row.clapsPerSecond > 0) addApplause(s, row.clapsPerSecond, row.loops, rng);
    addWhistles(s, row.whistles, row.loops, rng);
    filter(s, Biquad(Biquad::Lowpass, row.brightness, 0.7f), row.loops);
    if (row.loops) {
        startAtQuietest(s);
    } else {
        fadeIn(s, row.swell);
        fadeOut(s, row.fade);
    }
    scaleToPeak(s, 0.85f);
    return s;
}

}  // namespace sounds

#include "sounds/cries.h"

#include <algorithm>

#include "sounds/voice.h"

namespace sounds {
namespace {

// The four cries as a man gives them; a woman's are pitched up and voiced with a
// shorter vocal tract (higher formants).
struct CryRow {
    double seconds;
    const char* vowels;
    float pitchStart, pitchPeak, pitchEnd, peakAt;
    float breath, strain, attack, release, vibrato;
    float exhale;   // a breath let out after the cry, in its share of the level
};
constexpr CryRow kCries[] = {
    {0.42, "@An", 125, 150, 112, 0.35f, 0.25f, 0.65f, 0.03f, 0.10f, 0.0f, 0.3f},    // a strained grunt
    {0.62, "aAr@", 145, 205, 128, 0.30f, 0.15f, 0.50f, 0.02f, 0.15f, 0.2f, 0.2f},   // "argh"
    {0.36, "UA@", 175, 195, 115, 0.15f, 0.40f, 0.30f, 0.008f, 0.12f, 0.0f, 0.5f},   // winded "oof"
    {1.30, "aaaE@", 165, 265, 170, 0.25f, 0.15f, 0.70f, 0.04f, 0.30f, 0.6f, 0.3f},  // the long cry of giving up
};
constexpr float kFemalePitch = 1.9f;
constexpr float kFemaleFormants = 1.17f;

}  // namespace

Samples painCry(int n, bool female, SynthRandom& rng) {
    const CryRow& row = kCries[std::clamp(n, 1, 4) - 1];
    const float p = female ? kFemalePitch : 1.0f;
    Utterance v;
    v.seconds = row.seconds;
    v.vowels = row.vowels;
    v.pitchStart = row.pitchStart * p;
    v.pitchPeak = row.pitchPeak * p;
    v.pitchEnd = row.pitchEnd * p;
    v.peakAt = row.peakAt;
    v.formantScale = female ? kFemaleFormants : 1.0f;
    v.breath = row.breath;
    v.strain = row.strain;
    v.attack = row.attack;
    v.release = row.release;
    v.vibrato = row.vibrato;
    Samples s = voice(v, rng);
    s.resize(s.size() + static_cast<size_t>(samplesFor(0.25)), 0.0f);
    if (row.exhale > 0) {
        Utterance out = v;
        out.seconds = 0.25;
        out.vowels = "@";
        out.breath = 0.95f;
        out.strain = 0;
        out.attack = 0.02f;
        out.release = 0.15f;
        mixInto(s, voice(out, rng), samplesFor(row.seconds * 0.9), row.exhale);
    }
    scaleToPeak(s, 0.88f);
    return s;
}

namespace {

// Each count is its own word, slapped a little harder and called a little higher than
// the one before, so that a player hears which count it is without looking.
struct CountRow {
    float slapHz;
    const char* vowels;
    double seconds;
    float pitchStart, pitchPeak, pitchEnd;
    float consonantHz;    // the noise before the vowel ("t", "th"), 0 for none
    double consonantSeconds;
    float strain;
};
constexpr CountRow kCounts[] = {
    {1050, "wAAAn", 0.34, 118, 128, 100, 0, 0, 0.0f},          // "one"
    {1250, "uuuU", 0.30, 128, 146, 108, 4200, 0.035, 0.0f},    // "two"
    {1500, "riiiI", 0.48, 142, 182, 120, 6500, 0.07, 0.2f},    // "three"
};

}  // namespace

Samples refereeCount(int n, SynthRandom& rng) {
    const CountRow& row = kCounts[std::clamp(n, 1, 3) - 1];
    Samples s = silence(0.12 + row.consonantSeconds + row.seconds + 0.2);
    // The referee's palm on the canvas.
    Samples slap = burst(0.4, row.slapHz, 0.8f, 0.0005f, 0.02f, rng);
    mixInto(slap, burst(0.4, 110, 1.2f, 0.001f, 0.06f, rng), 0, 1.3f);
    scaleToPeak(slap, 0.8f);
    mixInto(s, slap, 0, 1.0f);
    const long voiceAt = samplesFor(0.1);
    if (row.consonantHz > 0) {
        mixInto(s, burst(row.consonantSeconds + 0.03, row.consonantHz, 1.2f, 0.003f, row.consonantSeconds * 0.5f, rng),
                voiceAt, 0.35f);
    }
    Utterance v;
    v.seconds = row.seconds;
    v.vowels = row.vowels;
    v.pitchStart = row.pitchStart;
    v.pitchPeak = row.pitchPeak;
    v.pitchEnd = row.pitchEnd;
    v.peakAt = 0.3f;
    v.breath = 0.12f;
    v.strain = row.strain;
    v.attack = 0.025f;
    v.release = 0.1f;
    Samples call = voice(v, rng);
    scaleToPeak(call, 1.0f);
    mixInto(s, call, voiceAt + samplesFor(row.consonantSeconds), 1.0f);
    fadeOut(s, 0.05);
    scaleToPeak(s, 0.88f);
    return s;
}

}  // namespace sounds

// Plays a song's patterns on the instruments, into buses that are panned, echoed and
// mixed. A looping song is rendered round a circle: whatever rings past the end (a
// held chord, a cymbal, an echo) comes back in at the start, so the loop is seamless.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "sounds/song.h"

namespace sounds {
namespace {

// The music's floor: below this the mix is only felt on big speakers (Hz).
constexpr float kSubBassCorner = 45.0f;
// The RMS level every song is brought to, and the peak none may pass.
constexpr double kSongLoudness = 0.14;
constexpr float kSongHeadroom = 0.7f;

struct Pattern {
    std::string steps;
    bool once = false;

    explicit Pattern(const char* text) {
        if (!text) return;
        if (*text == '!') {
            once = true;
            ++text;
        }
        for (; *text; ++text)
            if (*text != ' ' && *text != '|') steps += *text;
    }
    bool empty() const { return steps.empty(); }
    char at(int step) const {
        if (steps.empty() || (once && step >= static_cast<int>(steps.size()))) return '.';
        return steps[static_cast<size_t>(step) % steps.size()];
    }
    // Steps a note struck at `step` lasts: itself and the holds after it, within the section.
    int length(int step, int sectionSteps) const {
        int n = 1;
        while (step + n < sectionSteps && at(step + n) == '-') ++n;
        return n;
    }
};

int stepValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'E') return 10 + (c - 'A');
    return -1;
}

int semitones(const Song& song, int step) {
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    return song.scale[static_cast<size_t>(step - octave * 7)] + 12 * octave;
}

struct Mixer {
    long length;
    bool wrap;
    Stereo drums, bass, comp, pad;
    Samples lead;

    Mixer(long n, bool loops) : length(n), wrap(loops) {
        for (Stereo* s : {&drums, &bass, &comp, &pad}) {
            s->left.assign(static_cast<size_t>(n), 0.0f);
            s->right.assign(static_cast<size_t>(n), 0.0f);
        }
        lead.assign(static_cast<size_t>(n), 0.0f);
    }
    // pan -1 left .. 1 right
    void place(Stereo& bus, const Samples& note, long at, float gain, float pan) const {
        mixInto(bus.left, note, at, gain * std::min(1.0f, 1.0f - pan), wrap);
        mixInto(bus.right, note, at, gain * std::min(1.0f, 1.0f + pan), wrap);
    }
};

// A ping-pong echo on the lead. Round a loop it runs two laps, so the echoes of the
// last notes are already in the line when the first lap's output is kept.
Stereo echo(const Samples& dry, long delay, float feedback, float wet, bool loops) {
    const long n = static_cast<long>(dry.size());
    Stereo out{Samples(dry.size()), Samples(dry.size())};
    Samples left(static_cast<size_t>(delay), 0.0f), right(static_cast<size_t>(delay), 0.0f);
    long pos = 0;
    for (int lap = 0; lap < (loops ? 2 : 1); ++lap)
        for (long i = 0; i < n; ++i) {
            const float l = left[static_cast<size_t>(pos)], r = right[static_cast<size_t>(pos)];
            left[static_cast<size_t>(pos)] = dry[static_cast<size_t>(i)] + r * feedback;
            right[static_cast<size_t>(pos)] = l;
            pos = (pos + 1) % delay;
            out.left[static_cast<size_t>(i)] = dry[static_cast<size_t>(i)] + wet * l;
            out.right[static_cast<size_t>(i)] = dry[static_cast<size_t>(i)] + wet * r;
        }
    return out;
}

std::vector<float> chordTones(const Song& song, int chordStep, int octaveOffset, bool withBass) {
    std::vector<float> hz;
    const int base = song.root + 12 * octaveOffset;
    if (withBass) hz.push_back(noteHz(static_cast<float>(base - 12 + semitones(song, chordStep))));
    for (int k : {0, 2, 4}) hz.push_back(noteHz(static_cast<float>(base + semitones(song, chordStep + k))));
    return hz;
}

// A section's patterns, one per instrument and the bars' chords.
struct Parts {
    Pattern kick, snare, hat, cymbal, bass, comp, pad, lead, chords;

    explicit Parts(const Section& sec)
        : kick(sec.kick), snare(sec.snare), hat(sec.hat), cymbal(sec.cymbal), bass(sec.bass), comp(sec.comp),
          pad(sec.pad), lead(sec.lead), chords(sec.chords) {}
};

// The drums a step strikes, onto the drum bus.
void strikeDrums(Mixer& mix, const DrumKit& kit, const Parts& parts, int st, long at, SynthRandom& rng) {
    switch (parts.kick.at(st)) {
    case 'x': mix.place(mix.drums, kit.kick, at, 0.9f, 0); break;
    case 'o': mix.place(mix.drums, kit.kick, at, 0.5f, 0); break;
    }
    switch (parts.snare.at(st)) {
    case 'x': mix.place(mix.drums, kit.snare, at, 0.55f, 0.05f); break;
    case 'o': mix.place(mix.drums, kit.snare, at, 0.18f, 0.05f); break;
    case 'c': mix.place(mix.drums, kit.clap, at, 0.5f, -0.05f); break;
    }
    switch (parts.hat.at(st)) {
    case 'x': {
        const float gain = 0.16f + 0.04f * rng.uniform();
        mix.place(mix.drums, kit.closedHat[rng.below(3)], at, gain, 0.3f);
        break;
    }
    case 'o': mix.place(mix.drums, kit.openHat, at, 0.18f, 0.3f); break;
    }
    switch (parts.cymbal.at(st)) {
    case 'x': mix.place(mix.drums, kit.crash, at, 0.3f, -0.35f); break;
    case 'h': mix.place(mix.drums, kit.tom[0], at, 0.5f, 0.35f); break;
    case 'm': mix.place(mix.drums, kit.tom[1], at, 0.5f, 0.0f); break;
    case 'l': mix.place(mix.drums, kit.tom[2], at, 0.5f, -0.35f); break;
    }
}

// One step of a section: where it sounds, its number in the section, the section's
// length in steps, the scale step of its bar's chord and how long a step lasts.
struct Step {
    long at;
    int index;
    int steps;
    int chord;
    double seconds;
};

// The notes a step starts on the bass, the chord instruments and the lead.
void playNotes(Mixer& mix, const Song& song, const Parts& parts, const Step& step, SynthRandom& rng) {
    const int st = step.index, steps = step.steps, chord = step.chord;
    const long at = step.at;
    const double stepSeconds = step.seconds;
    if (const int b = stepValue(parts.bass.at(st)); b >= 0) {
        const float hz = noteHz(static_cast<float>(song.root - 24 + semitones(song, chord + b)));
        mix.place(mix.bass, bassNote(hz, parts.bass.length(st, steps) * stepSeconds * 0.92, 1.0f), at, 0.55f, 0);
    }
    if (const char c = parts.comp.at(st); c == 'x' || c == 'm') {
        const double seconds = parts.comp.length(st, steps) * stepSeconds * 0.95;
        if (song.comp == CompKind::Guitar) {
            const float hz = noteHz(static_cast<float>(song.root - 12 + semitones(song, chord)));
            // Two takes, hard left and right, as a band's guitars are recorded.
            mix.place(mix.comp, guitarChord(hz, seconds, c == 'm', rng), at, 0.5f, -0.8f);
            mix.place(mix.comp, guitarChord(hz, seconds, c == 'm', rng), at, 0.5f, 0.8f);
        } else {
            const auto hz = chordTones(song, chord, 1, false);
            mix.place(mix.comp, stabChord(hz, seconds, rng), at, 0.45f, -0.3f);
            mix.place(mix.comp, stabChord(hz, seconds, rng), at, 0.45f, 0.3f);
        }
    }
    if (parts.pad.at(st) == 'x') {
        const double seconds = parts.pad.length(st, steps) * stepSeconds;
        const auto hz = chordTones(song, chord, 0, true);
        mix.place(mix.pad, padChord(hz, seconds, rng), at, 0.4f, -0.6f);
        mix.place(mix.pad, padChord(hz, seconds, rng), at, 0.4f, 0.6f);
    }
    if (const int l = stepValue(parts.lead.at(st)); l >= 0) {
        const float hz = noteHz(static_cast<float>(song.root + 12 + semitones(song, l)));
        const Samples note = leadNote(song.lead, hz, parts.lead.length(st, steps) * stepSeconds * 0.9, 1.0f, rng);
        mixInto(mix.lead, note, at, 0.45f, mix.wrap);
    }
}

// The buses summed, the lead through its echo.
Stereo mixDown(const Mixer& mix, long sps) {
    const long length = mix.length;
    const Stereo lead = echo(mix.lead, 3 * sps, 0.35f, 0.3f, mix.wrap);
    Stereo out{Samples(static_cast<size_t>(length), 0.0f), Samples(static_cast<size_t>(length), 0.0f)};
    const Stereo* buses[] = {&mix.drums, &mix.bass, &mix.comp, &mix.pad, &lead};
    for (const Stereo* bus : buses)
        for (long i = 0; i < length; ++i) {
            out.left[static_cast<size_t>(i)] += bus->left[static_cast<size_t>(i)];
            out.right[static_cast<size_t>(i)] += bus->right[static_cast<size_t>(i)];
        }
    return out;
}

// Every song plays at one loudness, so the menu music and the match music do not
// jump in level; a song whose peaks would pass the headroom stays under it instead.
// Lossy coding scatters errors of up to a quarter of full scale over a dense mix;
// the headroom keeps the decoded peaks below clipping.
void setLoudness(Stereo& out) {
    const long length = out.size();
    double sum = 0;
    for (const Samples* side : {&out.left, &out.right})
        for (const float v : *side) sum += double(v) * v;
    const double level = std::sqrt(sum / std::max<double>(1.0, 2.0 * double(length)));
    const float loud = level > 0 ? static_cast<float>(kSongLoudness / level) : 1.0f;
    const float peak = peakOf(out);
    const float gain = peak > 0 ? std::min(loud, kSongHeadroom / peak) : 1.0f;
    for (Samples* side : {&out.left, &out.right})
        for (float& v : *side) v *= gain;
}

// The mix made ready to encode: the sub-bass and the top taken off, the peaks rounded,
// the end faded, the level set.
void master(Stereo& out, const Song& song) {
    // Take away the sub-bass first: nothing but big speakers plays it, and it would
    // eat the headroom the audible mix needs.
    const Biquad sub(Biquad::Highpass, kSubBassCorner, 0.7f);
    for (Samples* side : {&out.left, &out.right})
        for (int pass = 0; pass < 2; ++pass) filter(*side, sub, song.loops);
    // Saturate, then take off what the encoder would drop anyway: the peaks measured
    // here are then the peaks the player will decode.
    // Bring the loudest beat to full scale, then round off only the tops of the peaks.
    scaleToPeak(out, 1.0f);
    const Biquad top(Biquad::Lowpass, 13500, 0.7f);
    for (Samples* side : {&out.left, &out.right}) {
        softClip(*side, 1.5f);
        for (int pass = 0; pass < 2; ++pass) filter(*side, top, song.loops);
    }
    if (!song.loops) {
        fadeOut(out.left, 2.0);
        fadeOut(out.right, 2.0);
    }
    setLoudness(out);
}

}  // namespace

long samplesPerStep(const Song& song) { return std::lround(kRate * 60.0 / song.bpm / 4.0); }

long songSteps(const Song& song) {
    long steps = 0;
    for (const Section& s : song.sections) steps += 16L * s.bars;
    return steps;
}

Stereo renderSong(const Song& song, std::uint64_t seed) {
    SynthRandom rng(seed);
    const long sps = samplesPerStep(song);
    const double stepSeconds = static_cast<double>(sps) / kRate;
    const long body = songSteps(song) * sps;
    const long length = song.loops ? body : body + samplesFor(2.5);
    Mixer mix(length, song.loops);
    const DrumKit kit = makeDrumKit(rng);

    long sectionStart = 0;
    for (const Section& sec : song.sections) {
        const Parts parts(sec);
        const int steps = 16 * sec.bars;
        for (int st = 0; st < steps; ++st) {
            const long at = (sectionStart + st) * sps;
            const int chord = std::max(0, stepValue(parts.chords.at(st / 16)));
            strikeDrums(mix, kit, parts, st, at, rng);
            playNotes(mix, song, parts, Step{at, st, steps, chord, stepSeconds}, rng);
        }
        sectionStart += steps;
    }
    Stereo out = mixDown(mix, sps);
    master(out, song);
    return out;
}

}  // namespace sounds

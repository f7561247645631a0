// A song as data: sections of bars, each with a chord per bar and one step pattern per
// instrument, sixteen steps to the bar. The sequencer turns it into stereo sound.
//
// Patterns (spaces and '|' are only for the eye; a pattern repeats through its section,
// unless it starts with '!', when it plays once):
//   kick        x hit, o soft
//   snare       x hit, o ghost note, c hand clap
//   hat         x closed, o open
//   cymbal      x crash, h m l high, middle and low tom
//   bass        0-9 A-E: scale steps above the bar's chord root; '-' holds the note
//   comp, pad   x the bar's chord, m the chord palm-muted (guitar); '-' holds it
//   lead        0-9 A-E: scale steps above the key's root an octave up; '-' holds it
// Chords are written as the scale step of each bar's root, one digit per bar.
#pragma once

#include <array>
#include <vector>

#include "sounds/instruments.h"

namespace sounds {

struct Section {
    int bars;
    const char* chords;
    const char* kick = nullptr;
    const char* snare = nullptr;
    const char* hat = nullptr;
    const char* cymbal = nullptr;
    const char* bass = nullptr;
    const char* comp = nullptr;
    const char* pad = nullptr;
    const char* lead = nullptr;
};

struct Song {
    const char* name;
    float bpm;
    int root;                    // MIDI number of the key's root in the third octave
    std::array<int, 7> scale;    // semitones of the seven steps
    LeadKind lead;
    CompKind comp;
    bool loops;                  // the end runs on into the start
    std::vector<Section> sections;
};

constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

// Samples in one sixteenth step: the tempo is rounded so that steps are whole samples.
long samplesPerStep(const Song& song);
long songSteps(const Song& song);
// A looping song is exactly songSteps * samplesPerStep long and periodic; any other
// song gets a tail for its last notes to ring out, faded to silence.
Stereo renderSong(const Song& song, std::uint64_t seed);

// The game's music, by file name under the data folder ("music/kestrova.ogg"), and
// the score of the intro movie.
const std::vector<Song>& gameSongs();
const Song& introScore();

}  // namespace sounds

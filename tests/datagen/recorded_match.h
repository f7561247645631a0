// A match as a player hears it: the headless runner plays a script and records the sound
// OpenAL Soft mixes (--record-sound), with every sound or only some groups of them heard,
// and lists what it played when (--sounds). The game is the same whatever is heard, so
// the recordings of one script line up sample for sample and the groups can be measured
// apart: a punch against the crowd and the music it is heard over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loudness.h"

namespace sound_check {

struct PlayedSound {
    long tick;
    std::string file;   // within the data folder, as "sfx/hit1.ogg"
    double gain = 1;    // the level it started at; 0 for a play the mix left silent
};

struct MatchRecording {
    int exitCode = -1;
    std::optional<LoudnessTrack> loudness;   // of the heard sounds' mix; none when unreadable
    double truePeak = -100;                  // dBTP
    float samplePeak = 0;                    // the highest sample, full scale 1
    long fullScaleSamples = 0;               // samples at or over full scale
    std::vector<PlayedSound> played;         // every sound played, heard or not
    std::string checksums;                   // "tick checksum" for each match tick
};

// A recording is measured a hundredth of a second at a time (a 400 ms window is 40).
constexpr double kRecordingBlockSeconds = 0.01;

// Plays script from seed, undrawn and without its screenshots, in a folder of its own,
// recording only the sounds of `heard` (every sound when it is empty) and measuring the
// recording as it is read.
MatchRecording RecordMatch(const std::string& script, unsigned seed, const std::vector<std::string>& heard);

// Reads a WAV file of 32-bit float or 16-bit samples a piece at a time: `format` first,
// then each piece's frames (interleaved) to `piece`. False when the file is neither.
bool readWav(const std::string& path, const std::function<void(int rate, int channels)>& format,
             const std::function<void(const float* frames, size_t count)>& piece);

// The sample at which a sound played on `tick` starts in a recording at `rate`: the
// runner mixes each tick's sound after the tick, one 60th of a second a tick.
long StartSample(long tick, int rate);

}  // namespace sound_check

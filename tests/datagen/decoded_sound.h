// Decodes an Ogg Vorbis file whole, and the measurements the sound tests make on it.
#pragma once

#include <string>
#include <vector>

namespace sound_check {

struct Decoded {
    bool ok = false;
    int rate = 0;
    std::vector<std::vector<float>> channels;
    double seconds() const { return channels.empty() || rate == 0 ? 0.0 : double(channels[0].size()) / rate; }
};

Decoded decodeOgg(const std::string& path);

float peak(const std::vector<float>& s);
float rms(const std::vector<float>& s, size_t from = 0, size_t count = ~size_t(0));
// Sign changes per second once everything above cornerHz is filtered away: with a
// corner a little above a man's voice, it follows the pitch of a voice.
double lowCrossingsPerSecond(std::vector<float> s, int rate, double cornerHz);

// The sound through a cascade of one-pole low-passes (4 poles) at cornerHz, and through
// two biquad high-passes (24 dB an octave) at cornerHz.
std::vector<float> lowPassed(std::vector<float> s, int rate, double cornerHz);
std::vector<float> highPassed(std::vector<float> s, int rate, double cornerHz);

// How a looping sound joins its end to its start, against the steps inside it.
struct Seam {
    float jump = 0;            // |first - last|
    float typicalStep = 0;     // 99th percentile of |s[i+1] - s[i]|
    float bend = 0;            // change of slope across the seam
    float typicalBend = 0;     // 99th percentile of the change of slope inside
    float headLevel = 0;       // RMS of the first and the last 20 ms against their surroundings
    float tailLevel = 0;
    bool seamless() const {
        return jump <= typicalStep && bend <= typicalBend && headLevel > 0.15f && tailLevel > 0.15f;
    }
};
Seam measureSeam(const std::vector<float>& s, int rate);

}  // namespace sound_check

// The synthesiser's building blocks: sample buffers, filters, oscillators, ringing modes
// and the mixing helpers every sound and every song is made from.
#pragma once

#include <cmath>
#include <vector>

#include "sounds/synth_random.h"

namespace sounds {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;

using Samples = std::vector<float>;
struct Stereo {
    Samples left, right;
    long size() const { return static_cast<long>(left.size()); }
};

inline long samplesFor(double seconds) { return std::lround(seconds * kRate); }
// Silence as long as `seconds`, to mix a sound into.
inline Samples silence(double seconds) { return Samples(static_cast<size_t>(samplesFor(seconds)), 0.0f); }
inline float decayAt(float t, float tau) { return std::exp(-t / tau); }
inline float noteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// An RBJ biquad in transposed direct form II. Its coefficients can be moved while it
// runs, which is how sweeps are made.
class Biquad {
public:
    enum Kind { Lowpass, Highpass, Bandpass };
    Biquad() = default;
    Biquad(Kind kind, float hz, float q) { set(kind, hz, q); }
    void set(Kind kind, float hz, float q);
    float process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// A band-limited sawtooth (polyBLEP); square() is two of them half a cycle apart.
class Oscillator {
public:
    explicit Oscillator(float phase = 0) : phase_(phase) {}
    float saw(float hz);
    float square(float hz);
    float sine(float hz);

private:
    float phase_;
};

// One ringing partial of a struck object.
struct Mode {
    float hz;
    float gain;
    float tau;   // seconds to fall by 1/e
};

Samples noise(long count, SynthRandom& rng);
void filter(Samples& s, Biquad f);
// Runs the filter round the buffer twice and keeps the second lap, so the output is as
// periodic as the input: for loops.
void filterLooped(Samples& s, Biquad f);
// filterLooped() for a sound that loops, filter() for one that does not.
void filter(Samples& s, Biquad f, bool looped);
// Noise through a filter, round the buffer when it is to loop.
Samples filteredNoise(long count, Biquad shape, SynthRandom& rng, bool looped = false);
// A sum of decaying partials, each starting at a random phase.
Samples ring(const std::vector<Mode>& modes, double seconds, SynthRandom& rng);
// A sine at `gain` whose pitch falls from floorHz + dropHz to floorHz (by 1/e every
// `dropTau` seconds), rising over `attack` and falling by 1/e every `tau`: a drum's or a
// heavy body's boom.
Samples fallingSine(double seconds, float floorHz, float dropHz, float dropTau, float attack, float tau,
                    float gain = 1.0f);
// Noise through a filter, shaped by a rise over `attack` and an exponential fall.
Samples fadingNoise(double seconds, Biquad shape, float attack, float tau, SynthRandom& rng);
// Fading noise through a filter whose corner glides from `fromHz` down to `toHz`
// (falling by 1/e every `glideTau` seconds): splats, squelches, a blast's roar.
Samples glidingNoise(double seconds, Biquad::Kind kind, float fromHz, float toHz, float glideTau, float q,
                     float attack, float tau, SynthRandom& rng);
// The same through a band-pass: the hit of most struck things.
inline Samples burst(double seconds, float hz, float q, float attack, float tau, SynthRandom& rng) {
    return fadingNoise(seconds, Biquad(Biquad::Bandpass, hz, q), attack, tau, rng);
}

float peakOf(const Samples& s);
float peakOf(const Stereo& s);
void scaleToPeak(Samples& s, float peak);
void scaleToPeak(Stereo& s, float peak);
// Adds src * gain into dst from sample offset at; what falls outside dst is dropped,
// or, with wrap, folded round to the start (for loops).
void mixInto(Samples& dst, const Samples& src, long at, float gain, bool wrap = false);
void fadeIn(Samples& s, double seconds);
// The last touch of every effect: a fade to silence over the end, and the level.
void finish(Samples& s, double fadeSeconds, float peak);
void fadeOut(Samples& s, double seconds);
// Turns a periodic buffer so that it starts at its quietest 10 ms. A lossy encoder
// codes the two ends of a loop apart, and its small errors meet at the seam: where the
// sound is quiet they are smallest.
void startAtQuietest(Samples& s);
// A gentle saturation that keeps the level of quiet passages.
void softClip(Samples& s, float drive);

}  // namespace sounds

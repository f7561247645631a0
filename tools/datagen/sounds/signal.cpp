/*
 * Builds and shapes mono float buffers at kRate samples per second. Oscillator and Biquad keep
 * running state (phase_, z1_ and z2_), so each call advances them by one sample and they must be
 * called once per sample, in order. The builders draw noise or decaying partials from a
 * SynthRandom and pass them through filters and envelopes. The later helpers mix, fade, level and
 * turn finished buffers. Filtering functions take a Biquad by value, so the caller's filter state
 * is never changed.
 */
#include "sounds/signal.h"

#include <algorithm>

namespace sounds {

// Only the five coefficients are written and z1_ and z2_ are left as they are, so glidingNoise can
// retune a filter while it runs without resetting it.
void Biquad::set(Kind kind, float hz, float q) {
    // The corner is held between 10 Hz and 0.45 of the rate, which is 19845 Hz.
    hz = std::clamp(hz, 10.0f, kRate * 0.45f);
    // w is the corner in radians per sample; at 1000 Hz it is 2*pi*1000/44100, about 0.142.
    const float w = 2.0f * kPi * hz / kRate;
    const float cw = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    float b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
    case Lowpass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; break;
    case Highpass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; break;
    case Bandpass: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    // Dividing by a0 lets process() run as if the leading feedback coefficient were 1.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0f * cw / a0;
    a2_ = (1.0f - alpha) / a0;
}

namespace {
// The polyBLEP residual that rounds off a sawtooth's jump, t in cycles, dt per sample.
float blep(float t, float dt) {
    // Just after the wrap, t is rescaled to 0..1. At t = 0 this returns -1, which cancels the
    // ramp's -1, so the sawtooth sits at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // Just before the wrap, the mirror curve rises to +1 as t reaches 1, so both sides of the jump
    // meet at zero.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
}  // namespace

float Oscillator::saw(float hz) {
    // Capping dt at 0.45 cycles keeps the two correction regions, t < dt and t > 1 - dt, apart.
    const float dt = std::min(hz / kRate, 0.45f);
    float v = 2.0f * phase_ - 1.0f - blep(phase_, dt);
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return v;
}

float Oscillator::square(float hz) {
    const float dt = std::min(hz / kRate, 0.45f);
    float other = phase_ + 0.5f;
    if (other >= 1.0f) other -= 1.0f;
    // Away from the corrected edges the two ramps differ by -1 over the first half cycle and +1
    // over the second, so after the halving the square swings between -0.5 and +0.5.
    float v = (2.0f * phase_ - 1.0f - blep(phase_, dt)) - (2.0f * other - 1.0f - blep(other, dt));
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return v * 0.5f;
}

float Oscillator::sine(float hz) {
    // The sample is read before the phase advances, so a default Oscillator starts at sin(0) = 0.
    const float v = std::sin(2.0f * kPi * phase_);
    phase_ += hz / kRate;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return v;
}

Samples noise(long count, SynthRandom& rng) {
    // A negative count gives an empty buffer.
    Samples s(static_cast<size_t>(std::max(0L, count)));
    for (auto& v : s) v = rng.bipolar();
    return s;
}

void filter(Samples& s, Biquad f) {
    for (auto& v : s) v = f.process(v);
}

void filterLooped(Samples& s, Biquad f) {
    // The first lap's output is discarded. The second lap therefore starts with the state the
    // buffer's end leaves, and a loop's seam carries no start-up transient.
    for (float v : s) f.process(v);
    for (auto& v : s) v = f.process(v);
}

void filter(Samples& s, Biquad f, bool looped) {
    if (looped) {
        filterLooped(s, f);
    } else {
        filter(s, f);
    }
}

Samples filteredNoise(long count, Biquad shape, SynthRandom& rng, bool looped) {
    Samples s = noise(count, rng);
    filter(s, shape, looped);
    return s;
}

Samples ring(const std::vector<Mode>& modes, double seconds, SynthRandom& rng) {
    Samples out(static_cast<size_t>(samplesFor(seconds)), 0.0f);
    for (const Mode& m : modes) {
        if (m.hz >= kRate * 0.45f) continue;
        // A rotating phasor with a per-sample decay factor: cheap and exact.
        const double w = 2.0 * 3.141592653589793 * m.hz / kRate;
        const double rc = std::cos(w), rs = std::sin(w);
        // Multiplying by fall tau*kRate times gives 1/e; with tau = 0.5 s a mode is down to 1/e
        // after 22050 samples.
        const double fall = std::exp(-1.0 / (m.tau * kRate));
        const double phase = rng.uniform() * 2.0 * 3.141592653589793;
        double re = std::cos(phase) * m.gain, im = std::sin(phase) * m.gain;
        for (auto& v : out) {
            // Only the imaginary part is summed. Rotating by w and shrinking by fall each step
            // makes sample n equal gain * sin(phase + w*n) * fall^n.
            v += static_cast<float>(im);
            const double nre = (re * rc - im * rs) * fall;
            im = (re * rs + im * rc) * fall;
            re = nre;
        }
    }
    return out;
}

Samples fallingSine(double seconds, float floorHz, float dropHz, float dropTau, float attack, float tau, float gain) {
    Samples s = silence(seconds);
    Oscillator osc;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float pitch = floorHz + dropHz * decayAt(t, dropTau);
        // The rise is linear up to attack, and the decay is timed from t = 0, not from the end of
        // the rise.
        s[i] = gain * osc.sine(pitch) * std::min(1.0f, t / attack) * decayAt(t, tau);
    }
    return s;
}

Samples fadingNoise(double seconds, Biquad shape, float attack, float tau, SynthRandom& rng) {
    Samples s = filteredNoise(samplesFor(seconds), shape, rng);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The fall is timed from the end of the rise, so the envelope reaches exactly 1 at t =
        // attack and carries on from there without a step.
        s[i] *= t < attack ? t / attack : decayAt(t - attack, tau);
    }
    return s;
}

Samples glidingNoise(double seconds, Biquad::Kind kind, float fromHz, float toHz, float glideTau, float q,
                     float attack, float tau, SynthRandom& rng) {
    Samples s = noise(samplesFor(seconds), rng);
    Biquad f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The corner is recomputed every 32 samples, about 0.73 ms, and equals fromHz at t = 0.
        // The first set comes at i = 0, before any sample is filtered, so the default pass-through
        // coefficients are never used.
        if (i % 32 == 0) f.set(kind, toHz + (fromHz - toHz) * decayAt(t, glideTau), q);
        s[i] = f.process(s[i]) * (t < attack ? t / attack : decayAt(t - attack, tau));
    }
    return s;
}

float peakOf(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float peakOf(const Stereo& s) { return std::max(peakOf(s.left), peakOf(s.right)); }

void scaleToPeak(Samples& s, float peak) {
    const float p = peakOf(s);
    // A silent or empty buffer is returned unchanged, which avoids dividing by zero.
    if (p <= 0) return;
    for (auto& v : s) v *= peak / p;
}

void scaleToPeak(Stereo& s, float peak) {
    const float p = peakOf(s);
    if (p <= 0) return;
    // Both channels are scaled by one factor taken from the louder channel, so their balance is
    // kept.
    for (auto& v : s.left) v *= peak / p;
    for (auto& v : s.right) v *= peak / p;
}

void mixInto(Samples& dst, const Samples& src, long at, float gain, bool wrap) {
    const long n = static_cast<long>(dst.size());
    if (n == 0) return;
    for (size_t i = 0; i < src.size(); ++i) {
        long j = at + static_cast<long>(i);
        if (wrap) {
            // In C++ the result of % keeps the dividend's sign, so a negative index is lifted by
            // n: with n = 100 and at = -3, sample 0 lands at 97.
            j %= n;
            if (j < 0) j += n;
        } else if (j < 0 || j >= n) {
            continue;
        }
        dst[static_cast<size_t>(j)] += src[i] * gain;
    }
}

void fadeIn(Samples& s, double seconds) {
    const long n = std::min<long>(samplesFor(seconds), static_cast<long>(s.size()));
    for (long i = 0; i < n; ++i) s[static_cast<size_t>(i)] *= static_cast<float>(i) / n;
}

void fadeOut(Samples& s, double seconds) {
    const long size = static_cast<long>(s.size());
    const long n = std::min<long>(samplesFor(seconds), size);
    // i counts back from the last sample, so the final sample is scaled by 0.
    for (long i = 0; i < n; ++i) s[static_cast<size_t>(size - 1 - i)] *= static_cast<float>(i) / n;
}

void startAtQuietest(Samples& s) {
    const long n = static_cast<long>(s.size());
    // 10 ms is 441 samples; a buffer shorter than 882 samples is left unturned.
    const long window = samplesFor(0.01);
    if (n < 2 * window) return;
    double energy = 0;
    for (long i = 0; i < window; ++i) energy += double(s[static_cast<size_t>(i)]) * s[static_cast<size_t>(i)];
    double best = energy;
    long bestStart = 0;
    // Each start is weighed, including windows that wrap past the end. The energy is updated by
    // adding the entering sample's square and subtracting the leaving one's.
    for (long i = 1; i < n; ++i) {
        const float out = s[static_cast<size_t>(i - 1)], in = s[static_cast<size_t>((i + window - 1) % n)];
        energy += double(in) * in - double(out) * out;
        if (energy < best) {
            best = energy;
            bestStart = i;
        }
    }
    // The middle of the quietest window becomes the first sample: with bestStart 1000, the buffer
    // now begins at old index 1220.
    std::rotate(s.begin(), s.begin() + (bestStart + window / 2) % n, s.end());
}

void finish(Samples& s, double fadeSeconds, float peak) {
    // Fading first means the level is set from the faded buffer's peak.
    fadeOut(s, fadeSeconds);
    scaleToPeak(s, peak);
}

void softClip(Samples& s, float drive) {
    // Small values come out nearly unchanged, while large ones are bounded by plus or minus
    // 1/drive.
    for (auto& v : s) v = std::tanh(v * drive) / drive;
}

}  // namespace sounds

/*
 * Measures loudness by running each channel through two K-weighting biquads, summing the squared
 * outputs over channels into running totals kept per block, and reading any stretch's mean power
 * as the difference of two totals, interpolated inside a block. Momentary, short-term, integrated
 * and loudest readings all rest on over(), so they see only what add() has fed so far.
 * measureLoudness wraps a whole decoded sound, and truePeakDb hands the channels to the sounds
 * library.
 */
#include "loudness.h"

#include "sounds/true_peak.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound_check {
namespace {

constexpr double kWindowSeconds = 0.4, kHopSeconds = 0.1, kShortTermSeconds = 3.0, kSearchStep = 0.01;
constexpr double kOffsetDb = -0.691;
constexpr double kAbsoluteGate = -70, kRelativeGate = -10;

// The two stages of the K weighting, laid out for any sample rate with the RBJ formulas
// at the corners and gains the broadcast meter uses.
WeightingStage presenceShelf(int rate) {
    // A is 10^(4/40), the amplitude form of a 4 dB shelf; every coefficient is divided by a0 so
    // the stage runs with a0 of 1.
    const double w = 2 * M_PI * 1681.97 / rate, A = std::pow(10.0, 4.0 / 40), c = std::cos(w);
    const double alpha = std::sin(w) / (2 * 0.7072), root = 2 * std::sqrt(A) * alpha;
    const double a0 = (A + 1) - (A - 1) * c + root;
    return {A * ((A + 1) + (A - 1) * c + root) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
            A * ((A + 1) + (A - 1) * c - root) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
            ((A + 1) - (A - 1) * c - root) / a0};
}

WeightingStage bassCut(int rate) {
    const double w = 2 * M_PI * 38.13 / rate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.5003);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

}  // namespace

// Zero or negative power gives -100, the floor used throughout for silence.
double toLufs(double meanPower) { return meanPower > 0 ? kOffsetDb + 10 * std::log10(meanPower) : -100; }

// sum_ starts as {0}, the power before any sample, so an empty track reads zero; a block of 0 is
// raised to 1.
LoudnessTrack::LoudnessTrack(int rate, int channels, size_t block)
    : rate_(rate), block_(std::max<size_t>(1, block)), sum_(1, 0.0) {
    for (int c = 0; c < channels; ++c) weighting_.push_back(Weighting{presenceShelf(rate), bassCut(rate)});
}

LoudnessTrack::LoudnessTrack(const Decoded& d, double gain, size_t block)
    : LoudnessTrack(d.rate, int(d.channels.size()), block) {
    const size_t length = d.channels.empty() ? 0 : d.channels[0].size();
    // Channels are interleaved frame by frame as add() expects; a channel shorter than the first
    // leaves zeros in its slots.
    std::vector<float> frames(length * d.channels.size());
    for (size_t c = 0; c < d.channels.size(); ++c)
        for (size_t i = 0; i < length && i < d.channels[c].size(); ++i)
            frames[i * d.channels.size() + c] = float(gain * d.channels[c][i]);
    add(frames.data(), length);
}

void LoudnessTrack::add(const float* interleaved, size_t frames) {
    const size_t channels = weighting_.size();
    for (size_t i = 0; i < frames; ++i, ++length_) {
        double power = 0;
        for (size_t c = 0; c < channels; ++c) {
            // Shelf first, then cut, each keeping its state in weighting_, so pieces fed by
            // successive add calls filter as one continuous signal.
            const double v = weighting_[c].cut(weighting_[c].shelf(interleaved[i * channels + c]));
            power += v * v;
        }
        // sum_ ends with the running total of the block being filled.
        if (length_ % block_ == 0) sum_.push_back(sum_.back());
        sum_.back() += power;
    }
}

double LoudnessTrack::summedTo(long at) const {
    // Clamping makes reads before 0 or past the end count as silence. Example, block 4, length 10:
    // sum_ is {0, b0, b0+b1, b0+b1+b2}; at 6 gives whole 1, inBlock 4, so sum_[1] plus half of
    // block 1.
    const size_t s = size_t(std::clamp(at, 0L, long(length_)));
    const size_t whole = s / block_;
    if (whole + 1 >= sum_.size()) return sum_.back();
    // The last block may be partial, so interpolation spans only the samples it holds.
    const size_t inBlock = std::min(block_, length_ - whole * block_);
    return sum_[whole] + (sum_[whole + 1] - sum_[whole]) * double(s - whole * block_) / double(inBlock);
}

double LoudnessTrack::over(long from, size_t count) const {
    // An empty span has no mean and reads as the silence floor.
    if (count == 0) return -100;
    return toLufs((summedTo(from + long(count)) - summedTo(from)) / double(count));
}

double LoudnessTrack::momentary(long from) const { return over(from, samples(kWindowSeconds)); }

double LoudnessTrack::shortTerm(long centre) const {
    const size_t span = samples(kShortTermSeconds);
    return over(centre - long(span / 2), span);
}

double LoudnessTrack::integrated(size_t from, size_t to) const {
    const size_t window = samples(kWindowSeconds), hop = samples(kHopSeconds);
    std::vector<double> windows;
    // The first window is always taken, even when [from, to) is shorter than one window.
    for (size_t at = from; at == from || at + window <= to; at += hop) windows.push_back(over(long(at), window));
    auto gatedMean = [&](double gate) {
        double power = 0;
        int n = 0;
        for (double w : windows)
            if (w > gate) power += std::pow(10.0, (w - kOffsetDb) / 10), ++n;
        return n ? power / n : 0.0;
    };
    const double ungated = toLufs(gatedMean(kAbsoluteGate));
    // Example: windows at -20, -20 and -60 give about -21.8 ungated, a gate of -31.8, so the -60
    // window is dropped and the result is -20.
    return toLufs(gatedMean(std::max(kAbsoluteGate, ungated + kRelativeGate)));
}

double LoudnessTrack::loudestFrom(long from, long to) const {
    double loudest = -100;
    const long step = std::max(1L, long(samples(kSearchStep)));
    // Steps of at least one sample; the window at from is read even when to is not past from.
    for (long at = from; at < to || at == from; at += step) loudest = std::max(loudest, momentary(at));
    return loudest;
}

Loudness measureLoudness(const Decoded& d, double gain) {
    Loudness out;
    // Bad or empty input leaves both readings at -100.
    if (!d.ok || d.rate <= 0 || d.channels.empty()) return out;
    const LoudnessTrack track(d, gain);
    // Windows of 400 ms every 100 ms; a sound shorter than a window is one window, padded
    // with the silence it is heard in.
    const size_t window = track.samples(kWindowSeconds), hop = track.samples(kHopSeconds);
    for (size_t at = 0; at == 0 || at + window <= track.length(); at += hop)
        out.loudest = std::max(out.loudest, track.momentary(long(at)));
    out.integrated = track.integrated(0, track.length());
    return out;
}

double truePeakDb(const Decoded& d) {
    std::vector<const std::vector<float>*> channels;
    for (const auto& ch : d.channels) channels.push_back(&ch);
    return sounds::truePeakDb(channels);
}

}  // namespace sound_check

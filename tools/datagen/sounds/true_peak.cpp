#include "sounds/true_peak.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sounds {
namespace {

// A windowed sinc, its taps for the three points between two samples (the fourth is the
// sample itself), kHalfTaps samples either side.
constexpr int kOversampling = 4, kHalfTaps = 12;
using Phase = std::array<double, 2 * kHalfTaps>;

std::array<Phase, kOversampling - 1> betweenTaps() {
    std::array<Phase, kOversampling - 1> phases{};
    for (int p = 1; p < kOversampling; ++p) {
        double total = 0;
        for (int k = 0; k < 2 * kHalfTaps; ++k) {
            // Tap k weighs sample i + 1 - kHalfTaps + k for the point i + p/4.
            const double t = double(k + 1 - kHalfTaps) - double(p) / kOversampling;
            const double x = t / kHalfTaps;   // -1 .. 1 over the window
            const double window = 0.42 + 0.5 * std::cos(M_PI * x) + 0.08 * std::cos(2 * M_PI * x);
            phases[size_t(p - 1)][size_t(k)] = std::sin(M_PI * t) / (M_PI * t) * window;
            total += phases[size_t(p - 1)][size_t(k)];
        }
        for (double& tap : phases[size_t(p - 1)]) tap /= total;
    }
    return phases;
}

}  // namespace

TruePeakMeter::TruePeakMeter(int channels) : channels_(channels), tail_(size_t(std::max(0, channels))) {}

void TruePeakMeter::add(const float* interleaved, size_t frames) {
    static const auto phases = betweenTaps();
    for (int c = 0; c < channels_; ++c) {
        // The piece after the last frames of the one before, so that the points drawn
        // across the join see their neighbours.
        std::vector<float> s = tail_[size_t(c)];
        const long kept = long(s.size());
        for (size_t i = 0; i < frames; ++i) s.push_back(interleaved[i * size_t(channels_) + size_t(c)]);
        const long n = long(s.size());
        for (long i = kept; i < n; ++i) top_ = std::max(top_, double(std::fabs(s[size_t(i)])));
        // Between two samples the drawn wave rises well over them only in freak signals:
        // the points are drawn only where a neighbour comes within 12 dB of the top.
        for (long i = std::max(0L, kept - kHalfTaps); i + kHalfTaps < n; ++i) {
            if (std::max(std::fabs(s[size_t(i)]), std::fabs(s[size_t(i + 1)])) < top_ / 4) continue;
            for (const Phase& taps : phases) {
                double v = 0;
                for (int k = 0; k < 2 * kHalfTaps; ++k) {
                    const long at = i + 1 - kHalfTaps + k;
                    if (at >= 0) v += taps[size_t(k)] * s[size_t(at)];
                }
                top_ = std::max(top_, std::fabs(v));
            }
        }
        tail_[size_t(c)].assign(s.end() - std::min<long>(n, 2 * kHalfTaps), s.end());
    }
}

void TruePeakMeter::finish() {
    // The last frames' points, with the silence after the sound.
    const std::vector<float> silence(size_t(2 * kHalfTaps) * size_t(channels_), 0.0f);
    add(silence.data(), 2 * kHalfTaps);
}

double TruePeakMeter::db() const { return top_ > 0 ? 20 * std::log10(top_) : -100; }

double truePeakDb(const std::vector<const std::vector<float>*>& channels) {
    const size_t length = channels.empty() ? 0 : channels[0]->size(), count = channels.size();
    std::vector<float> frames(length * count);
    for (size_t c = 0; c < count; ++c)
        for (size_t i = 0; i < length && i < channels[c]->size(); ++i) frames[i * count + c] = (*channels[c])[i];
    TruePeakMeter meter{static_cast<int>(count)};
    meter.add(frames.data(), length);
    meter.finish();
    return meter.db();
}

}  // namespace sounds

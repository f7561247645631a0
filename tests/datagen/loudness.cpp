#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound_check {
namespace {

constexpr double kWindowSeconds = 0.4, kHopSeconds = 0.1;
constexpr double kOffsetDb = -0.691;
constexpr double kAbsoluteGate = -70, kRelativeGate = -10;

struct Section {
    double b0, b1, b2, a1, a2;
    void run(std::vector<double>& s) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : s) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
};

// The two stages of the K weighting, laid out for any sample rate with the RBJ formulas
// at the corners and gains the broadcast meter uses.
Section presenceShelf(int rate) {
    const double w = 2 * M_PI * 1681.97 / rate, A = std::pow(10.0, 4.0 / 40), c = std::cos(w);
    const double alpha = std::sin(w) / (2 * 0.7072), root = 2 * std::sqrt(A) * alpha;
    const double a0 = (A + 1) - (A - 1) * c + root;
    return {A * ((A + 1) + (A - 1) * c + root) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
            A * ((A + 1) + (A - 1) * c - root) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
            ((A + 1) - (A - 1) * c - root) / a0};
}

Section bassCut(int rate) {
    const double w = 2 * M_PI * 38.13 / rate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.5003);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

double toDb(double power) { return power > 0 ? kOffsetDb + 10 * std::log10(power) : -100; }

}  // namespace

Loudness measureLoudness(const Decoded& d, double gain) {
    Loudness out;
    if (!d.ok || d.rate <= 0 || d.channels.empty()) return out;
    const size_t length = d.channels[0].size();
    std::vector<double> power(length, 0.0);
    for (const auto& ch : d.channels) {
        std::vector<double> s(ch.begin(), ch.end());
        for (double& v : s) v *= gain;
        presenceShelf(d.rate).run(s);
        bassCut(d.rate).run(s);
        for (size_t i = 0; i < length && i < s.size(); ++i) power[i] += s[i] * s[i];
    }
    // Windows of 400 ms every 100 ms; a sound shorter than a window is one window, padded
    // with the silence it is heard in.
    const size_t window = size_t(kWindowSeconds * d.rate), hop = size_t(kHopSeconds * d.rate);
    std::vector<double> windows;
    for (size_t at = 0; at == 0 || at + window <= length; at += hop) {
        double sum = 0;
        for (size_t i = at; i < std::min(length, at + window); ++i) sum += power[i];
        windows.push_back(sum / double(window));
    }
    for (double w : windows) out.loudest = std::max(out.loudest, toDb(w));
    // Gated like the meter: windows under -70 are silence; then those 10 under the mean.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double w : windows)
            if (toDb(w) > gate) sum += w, ++n;
        return n ? sum / n : 0.0;
    };
    const double ungated = gatedMean(kAbsoluteGate);
    out.integrated = toDb(gatedMean(std::max(kAbsoluteGate, toDb(ungated) + kRelativeGate)));
    return out;
}

}  // namespace sound_check

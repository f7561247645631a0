// Loudness in the manner of a broadcast loudness meter: the signal K-weighted (a shelf
// that lifts the presence range the ear favours and a high-pass under the bass), its
// power summed over the channels, in dB of full scale (LUFS-like, -0.691 offset); and
// the true peak, between the samples as much as on them.
#pragma once

#include <cstddef>
#include <vector>

#include "decoded_sound.h"

namespace sound_check {

struct Loudness {
    double loudest = -100;      // the loudest 400 ms window: how loud a blow is heard
    double integrated = -100;   // the gated mean of the windows: how loud a bed of sound sits
};

// The loudness of d played at channel gain `gain` (1 = as the file stands).
Loudness measureLoudness(const Decoded& d, double gain = 1.0);

// One biquad stage of the K weighting, with its state.
struct WeightingStage {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double v) {
        const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = v, y2 = y1, y1 = y;
        return y;
    }
};

// The loudness of any stretch of one recording, read off its K-weighted power summed
// from the start. Sample positions; what lies outside the recording is silence.
class LoudnessTrack {
public:
    // block: the power is kept summed a block of samples at a time, and read between the
    // blocks as if spread evenly over them (a long recording in little memory).
    explicit LoudnessTrack(const Decoded& d, double gain = 1.0, size_t block = 1);
    // Fed a piece at a time with add(): a recording too long to hold whole.
    LoudnessTrack(int rate, int channels, size_t block);
    void add(const float* interleaved, size_t frames);
    int rate() const { return rate_; }
    size_t length() const { return length_; }
    size_t samples(double seconds) const { return size_t(seconds * rate_ + 0.5); }
    double over(long from, size_t count) const;       // the mean of [from, from + count)
    double momentary(long from) const;                 // 400 ms from `from`
    double shortTerm(long centre) const;               // 3 s round `centre`
    // Gated as the meter gates a programme: 400 ms windows every 100 ms, those under -70
    // left out, then those 10 under the mean of the rest.
    double integrated(size_t from, size_t to) const;
    // The loudest 400 ms window starting within [from, to), tried every 10 ms.
    double loudestFrom(long from, long to) const;

private:
    double summedTo(long at) const;   // the power of samples 0..at-1

    struct Weighting {
        WeightingStage shelf, cut;
    };

    int rate_;
    size_t length_ = 0, block_;
    std::vector<double> sum_;   // sum_[i]: the power of the first i blocks
    std::vector<Weighting> weighting_;   // each channel's filters, as the last add left them
};

// The highest true peak of d in dBTP (sounds::TruePeakMeter, the data generator's own).
double truePeakDb(const Decoded& d);

double toLufs(double meanPower);

}  // namespace sound_check

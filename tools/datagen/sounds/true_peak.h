// The true peak of a sound: its samples oversampled four times, as a broadcast meter
// finds the peaks that a converter draws between the samples. A sound whose samples all
// stay under full scale can still clip in the player's converter between them.
#pragma once

#include <cstddef>
#include <vector>

namespace sounds {

// Fed a piece of interleaved frames at a time, so a long recording need not be held.
class TruePeakMeter {
public:
    explicit TruePeakMeter(int channels);
    void add(const float* interleaved, size_t frames);
    // The highest peak so far, in dB of full scale (dBTP); -100 for silence. The last
    // few frames' in-between points count once finish() has run.
    double db() const;
    void finish();

private:
    int channels_;
    double top_ = 0;
    std::vector<std::vector<float>> tail_;   // each channel's last frames, for the next piece
};

// The true peak of whole channels (of equal length), in dBTP.
double truePeakDb(const std::vector<const std::vector<float>*>& channels);

}  // namespace sounds

/*
 * Decodes an Ogg Vorbis file whole into per-channel float samples with libvorbisfile, then
 * measures them: peak, RMS, sign changes after a low-pass, two filters and the join of a loop. The
 * filters take the samples by value and return the filtered copy, so callers keep their own.
 */
#include "decoded_sound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace sound_check {

Decoded decodeOgg(const std::string& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return d;
    const vorbis_info* info = ov_info(&vf, -1);
    // Rate and channel count come from the current logical stream (index -1).
    d.rate = static_cast<int>(info->rate);
    d.channels.resize(static_cast<size_t>(info->channels));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Each call yields up to 4096 samples per channel in decoder-owned buffers, copied out
        // before the next call.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        // On a read error the samples decoded so far stay in d, but ok stays false.
        if (n < 0) {
            ov_clear(&vf);
            return d;
        }
        if (n == 0) break;
        for (size_t c = 0; c < d.channels.size(); ++c) d.channels[c].insert(d.channels[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    d.ok = !d.channels.empty();
    return d;
}

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float rms(const std::vector<float>& s, size_t from, size_t count) {
    // A count of all ones means up to the end; the end is clamped to the size, so a range running
    // past it is shortened.
    const size_t end = std::min(s.size(), count == ~size_t(0) ? s.size() : from + count);
    if (from >= end) return 0;
    double sum = 0;
    for (size_t i = from; i < end; ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / double(end - from)));
}

std::vector<float> lowPassed(std::vector<float> s, int rate, double cornerHz) {
    if (rate <= 0) return s;
    // The one-pole coefficient: a 500 Hz corner at 44100 Hz gives 1 - exp(-0.0712), about 0.069.
    const double a = 1.0 - std::exp(-2.0 * M_PI * cornerHz / rate);
    // The same pole runs four times over the result, each pass starting from silence.
    for (int pass = 0; pass < 4; ++pass) {
        double y = 0;
        for (float& v : s) {
            y += a * (v - y);
            v = static_cast<float>(y);
        }
    }
    return s;
}

double lowCrossingsPerSecond(std::vector<float> s, int rate, double cornerHz) {
    if (s.size() < 2 || rate <= 0) return 0;
    s = lowPassed(std::move(s), rate, cornerHz);
    long crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    // Crossings over the length in seconds: 220 crossings in 44100 samples at 44100 Hz is 220 a
    // second.
    return double(crossings) * rate / double(s.size());
}

std::vector<float> highPassed(std::vector<float> s, int rate, double cornerHz) {
    if (rate <= 0) return s;
    // Two RBJ high-pass sections (Q 0.707): 24 dB per octave below the corner.
    const double w = 2.0 * M_PI * cornerHz / rate, alpha = std::sin(w) / (2.0 * 0.7071), c = std::cos(w);
    const double a0 = 1 + alpha;
    const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = (1 + c) / 2 / a0, a1 = -2 * c / a0,
                 a2 = (1 - alpha) / a0;
    for (int pass = 0; pass < 2; ++pass) {
        // The filter state restarts at zero each pass, and the second pass filters the first
        // pass's output.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& v : s) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = static_cast<float>(y);
        }
    }
    return s;
}

namespace {
float percentile99(std::vector<float> v) {
    if (v.empty()) return 0;
    // k is the floor of 99% of the size: for 1000 values, index 990 after nth_element.
    const size_t k = v.size() * 99 / 100;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}
}  // namespace

Seam measureSeam(const std::vector<float>& s, int rate) {
    Seam seam;
    const size_t n = s.size();
    if (n < 4) return seam;
    std::vector<float> steps, bends;
    steps.reserve(n);
    bends.reserve(n);
    // Steps hold n - 1 differences, and bends below hold n - 2 changes of slope.
    for (size_t i = 1; i < n; ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    for (size_t i = 2; i < n; ++i) bends.push_back(std::fabs((s[i] - s[i - 1]) - (s[i - 1] - s[i - 2])));
    seam.typicalStep = percentile99(steps);
    seam.typicalBend = percentile99(bends);
    // The loop plays s[n-1] and then s[0], so the seam's step and slope change are measured across
    // that pair.
    seam.jump = std::fabs(s[0] - s[n - 1]);
    seam.bend = std::fabs((s[0] - s[n - 1]) - (s[n - 1] - s[n - 2]));
    // The first and last 20 ms against the quarter second around them: a fade at
    // either end shows as an edge much quieter than its surroundings.
    const size_t edge = std::min(n / 16, static_cast<size_t>(rate / 50));
    const size_t around = std::min(n / 2, static_cast<size_t>(rate / 4));
    // Over silent surroundings the level stays 0, which makes seamless() false.
    if (const float head = rms(s, 0, around); head > 0) seam.headLevel = rms(s, 0, edge) / head;
    if (const float tail = rms(s, n - around, around); tail > 0) seam.tailLevel = rms(s, n - edge, edge) / tail;
    return seam;
}

}  // namespace sound_check

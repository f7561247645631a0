// The generated sounds and music: every file the game loads is there, decodes, is
// neither silent nor clipped (its true peak at -1 dBTP at the most), lasts a plausible time, and the looping ones loop
// without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "decoded_sound.h"
#include "loudness.h"
#include "support/test_support.h"

using namespace sound_check;

namespace {

// One file the game loads: its path within the data folder, the shortest and longest length in
// seconds it may decode to, and whether it loops, which is what picks it for the seam check.
struct SoundRow {
    std::string file;
    double minSeconds, maxSeconds;
    bool loops;
};

// Fixed rows first, then the numbered families built in loops; the pain cries alone add eight
// rows, pain1m, pain1f through pain4f. music/silence.ogg has no row here and is checked by a test
// of its own.
std::vector<SoundRow> catalogue() {
    std::vector<SoundRow> rows = {
        {"music/kestrova.ogg", 20, 40, true}, {"music/theme01.ogg", 15, 40, false}, {"music/theme02.ogg", 15, 40, false},
        {"sfx/fall.ogg", 0.2, 3, false},      {"sfx/chair.ogg", 0.2, 3, false},     {"sfx/wood.ogg", 0.2, 3, false},
        {"sfx/fire.ogg", 3, 15, true},        {"sfx/burn.ogg", 0.2, 3, false},      {"sfx/glass.ogg", 0.2, 3, false},
        {"sfx/trash.ogg", 0.2, 2, false},     {"sfx/stab.ogg", 0.1, 2, false},      {"sfx/bleed.ogg", 0.1, 2, false},
        {"sfx/mic.ogg", 0.1, 2, false},       {"sfx/bike.ogg", 0.2, 3, false},      {"sfx/explode.ogg", 0.5, 5, false},
        {"sfx/shuffle.ogg", 0.1, 2, false},   {"sfx/bell.ogg", 0.5, 5, false},      {"sfx/tacks.ogg", 0.2, 3, false},
        {"sfx/dq.ogg", 0.2, 3, false},        {"sfx/impact.ogg", 0.2, 3, false},
        {"sfx/crowd1.ogg", 8, 30, true},
    };
    for (int n = 1; n <= 5; ++n) rows.push_back({"music/level0" + std::to_string(n) + ".ogg", 20, 40, true});
    // crowd1 is listed above as the looping murmur; these crowd files are one-shot and far
    // shorter.
    for (int n = 2; n <= 7; ++n) rows.push_back({"sfx/crowd" + std::to_string(n) + ".ogg", 0.5, 8, false});
    for (int n = 1; n <= 4; ++n) rows.push_back({"sfx/hit" + std::to_string(n) + ".ogg", 0.1, 1.5, false});
    for (int n = 1; n <= 4; ++n)
        for (const char* who : {"m", "f"}) rows.push_back({"sfx/pain" + std::to_string(n) + who + ".ogg", 0.2, 2.5, false});
    for (int n = 1; n <= 3; ++n) rows.push_back({"sfx/count" + std::to_string(n) + ".ogg", 0.2, 1.5, false});
    return rows;
}

// The path is the data folder joined with `file`; every caller checks `ok` before using the
// channels.
Decoded load(const std::string& file) { return decodeOgg(testing_support::dataFolder() + file); }

// A sine at half scale with `cycles` whole turns across the buffer, so a whole number makes the
// last sample run into the first as the wave would go on; 220.5 ends half a cycle out. The length
// is rate × seconds, truncated.
std::vector<float> sineLoop(int rate, double seconds, double cycles, double phase) {
    std::vector<float> s(static_cast<size_t>(rate * seconds));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * cycles * double(i) / double(s.size()) + phase));
    return s;
}

}  // namespace

TEST(SeamMeasure, TellsSeamlessLoopsFromClickingOnes) {
    constexpr int rate = 44100;
    std::vector<float> faded = sineLoop(rate, 1.0, 220, 0.3);
    // Fades the last 8820 samples, 0.2 s at 44100 Hz, from full to 1/8820 at the last sample, so
    // the tail is near silence while the head starts at full level.
    for (size_t i = faded.size() - 8820; i < faded.size(); ++i) faded[i] *= float(faded.size() - i) / 8820.0f;
    std::vector<float> rectified = sineLoop(rate, 1.0, 110, 0.0);
    // Rectifying keeps the value continuous at the seam, near zero at both ends, but the slope
    // falls into the join and rises out of it: a bend with no jump.
    for (float& v : rectified) v = std::fabs(v);
    struct Case {
        const char* what;
        std::vector<float> samples;
        bool seamless;
    };
    const Case cases[] = {
        {"whole cycles", sineLoop(rate, 1.0, 220, 0.3), true},
        {"cut mid-cycle", sineLoop(rate, 1.0, 220.5, 0.3), false},
        {"fades out before the end", faded, false},
        {"kinked at the seam", rectified, false},
    };
    for (const Case& c : cases) EXPECT_EQ(measureSeam(c.samples, rate).seamless(), c.seamless) << c.what;
}

TEST(SoundFiles, EveryFileDecodesAtASaneLevelAndLength) {
    for (const SoundRow& row : catalogue()) {
        SCOPED_TRACE(row.file);
        const Decoded d = load(row.file);
        ASSERT_TRUE(d.ok);
        // Only these two rates are accepted; any other fails.
        EXPECT_TRUE(d.rate == 44100 || d.rate == 22050);
        EXPECT_GE(d.seconds(), row.minSeconds);
        EXPECT_LE(d.seconds(), row.maxSeconds);
        // Each channel on its own: a peak over 0.25 of full scale, and an RMS over 0.01 so that a
        // short blip in silence does not pass.
        for (const auto& ch : d.channels) {
            EXPECT_GT(peak(ch), 0.25f) << "too quiet";
            EXPECT_GT(rms(ch), 0.01f) << "mostly silence";
        }
        // Clipped neither on its samples nor between them, with a dB to spare.
        EXPECT_LE(truePeakDb(d), -1.0);
    }
}

TEST(SoundFiles, SilentThemeIsSilent) {
    const Decoded d = load("music/silence.ogg");
    ASSERT_TRUE(d.ok);
    EXPECT_GT(d.seconds(), 0.5);
    // 1e-4 is -80 dBFS, on every channel.
    for (const auto& ch : d.channels) EXPECT_LT(peak(ch), 1e-4f);
}

TEST(SoundFiles, LoopsJoinWithoutAClick) {
    for (const SoundRow& row : catalogue()) {
        if (!row.loops) continue;
        SCOPED_TRACE(row.file);
        const Decoded d = load(row.file);
        ASSERT_TRUE(d.ok);
        for (const auto& ch : d.channels) {
            // Each channel is measured on its own, so a seam that clicks in one channel of a
            // stereo loop fails.
            const Seam seam = measureSeam(ch, d.rate);
            EXPECT_TRUE(seam.seamless()) << "jump " << seam.jump << " (typical " << seam.typicalStep << "), bend "
                                         << seam.bend << " (typical " << seam.typicalBend << "), edges "
                                         << seam.headLevel << " / " << seam.tailLevel;
        }
    }
}

TEST(SoundFiles, RefereeCountsSoundDifferent) {
    const Decoded counts[] = {load("sfx/count1.ogg"), load("sfx/count2.ogg"), load("sfx/count3.ogg")};
    for (const Decoded& d : counts) ASSERT_TRUE(d.ok);
    // The three pairs (1,2), (1,3) and (2,3), each once.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const auto& x = counts[a].channels[0];
            const auto& y = counts[b].channels[0];
            double diff = 0;
            // Compared from the first sample over the shorter length, with no alignment: the mean
            // absolute difference must be over a tenth of the first count's RMS.
            const size_t n = std::min(x.size(), y.size());
            for (size_t i = 0; i < n; ++i) diff += std::fabs(x[i] - y[i]);
            EXPECT_GT(diff / double(n), 0.1 * rms(x)) << "count " << a + 1 << " and count " << b + 1;
        }
}

TEST(SoundFiles, WomensCriesSitAboveMens) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("cry " + std::to_string(n));
        const Decoded man = load("sfx/pain" + std::to_string(n) + "m.ogg");
        const Decoded woman = load("sfx/pain" + std::to_string(n) + "f.ogg");
        ASSERT_TRUE(man.ok && woman.ok);
        // Both cries of a number are measured alike, on their first channel; the woman's must come
        // out over 1.25 times the man's.
        EXPECT_GT(lowCrossingsPerSecond(woman.channels[0], woman.rate, 300),
                  1.25 * lowCrossingsPerSecond(man.channels[0], man.rate, 300));
    }
}

namespace {
// How loud a sound is on a small speaker, which plays roughly 250 Hz to 3 kHz: the RMS of
// that band over the sound's first fifth of a second, where a hit lands.
double smallSpeakerLevel(const std::vector<float>& s, int rate) {
    // Band-limited by a 250 Hz high-pass then a 3 kHz low-pass; the RMS covers samples 0 to
    // rate/5, 8820 at 44100 Hz.
    const std::vector<float> band = lowPassed(highPassed(s, rate, 250), rate, 3000);
    return rms(band, 0, size_t(rate / 5));
}
}  // namespace

TEST(SoundFiles, HeavyHitsCarryAMidRangeSlapASmallSpeakerPlays) {
    // Without their slap these measured 0.035, 0.043 and 0.135: a fall and a heavy
    // impact were a rumble a laptop barely plays.
    struct Case {
        const char* file;
        double atLeast;
    } cases[] = {{"sfx/fall.ogg", 0.055}, {"sfx/impact.ogg", 0.1}, {"sfx/explode.ogg", 0.16}};
    for (const Case& c : cases) {
        const Decoded d = load(c.file);
        ASSERT_TRUE(d.ok) << c.file;
        EXPECT_GT(smallSpeakerLevel(d.channels[0], d.rate), c.atLeast) << c.file << ": all thump and rumble";
    }
}

TEST(SoundFiles, MusicHasNoSubBassAndOneLoudness) {
    std::vector<double> levels;
    for (const SoundRow& row : catalogue()) {
        const std::string file = row.file;
        // rfind from position 0 tests only the prefix, so only music files are taken.
        if (file.rfind("music/", 0) != 0 || file == "music/silence.ogg") continue;
        const Decoded d = load(file);
        ASSERT_TRUE(d.ok) << file;
        double sum = 0, sub = 0;
        for (const auto& ch : d.channels) {
            // Power is summed over the channels: squared RMS of the whole, and squared RMS of what
            // passes a 35 Hz low-pass.
            sum += double(rms(ch)) * rms(ch);
            const float low = rms(lowPassed(ch, d.rate, 35));
            sub += double(low) * low;
        }
        const double level = std::sqrt(sum / double(d.channels.size()));
        // A ratio of 0.25 is about -12 dB: the sub-bass's RMS must sit under a quarter of the
        // whole.
        EXPECT_LT(std::sqrt(sub / sum), 0.25) << file << ": the sub-bass takes the headroom";
        levels.push_back(level);
    }
    ASSERT_FALSE(levels.empty());
    // 2 dB is an amplitude ratio of about 1.26 between the loudest and the quietest track.
    const auto [quiet, loud] = std::minmax_element(levels.begin(), levels.end());
    // within 2 dB of each other
    EXPECT_LT(20 * std::log10(*loud / *quiet), 2.0);
}

// The match's mix, measured on the generated files as the game plays them: each kind of
// sound at its mix gain (the crowd's murmur also at its channel volume for the attendance
// a new game starts with), through a loudness meter. What a player must hear stands out:
// a punch over the crowd, the referee's count over the crowd, the music under the crowd
// and still heard. A quick check of the level table; recorded_mix_test.cpp measures the
// mix of a whole match as OpenAL Soft plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "decoded_sound.h"
#include "loudness.h"
#include "mix_kinds.h"
#include "match/crowd_and_clock.h"
#include "sounds/true_peak.h"
#include "state/match_settings.h"
#include "state/sound_mix.h"
#include "support/test_support.h"

using namespace sound_check;

namespace {

struct KindFiles {
    const char* name;
    SoundKind kind;
    std::vector<std::string> files;
    bool bed;   // a sound that lasts (music, murmur): its mean counts; else its loudest moment
};

std::vector<KindFiles> kinds() {
    return {
        {"match music", SoundKind::MatchMusic, SoundsOfKind(SoundKind::MatchMusic), true},
        {"crowd murmur", SoundKind::CrowdNoise, SoundsOfKind(SoundKind::CrowdNoise), true},
        {"crowd reactions", SoundKind::CrowdReaction, SoundsOfKind(SoundKind::CrowdReaction), false},
        {"punches, kicks, landings", SoundKind::Blow, SoundsOfKind(SoundKind::Blow), false},
        {"pain cries", SoundKind::Cry, SoundsOfKind(SoundKind::Cry), false},
        {"referee's count", SoundKind::RefereeCount, SoundsOfKind(SoundKind::RefereeCount), false},
        {"entrance themes", SoundKind::EntranceTheme, SoundsOfKind(SoundKind::EntranceTheme), true},
    };
}

// The murmur's channel follows the crowd's volume, which wanders within the limits of
// the attendance; measured at the top of them, where it hides the most.
double channelVolume(SoundKind kind, int attendance) {
    return kind == SoundKind::CrowdNoise ? std::min(1.0f, CrowdLimitsFor(attendance).high) : 1.0;
}
double playedGain(SoundKind kind, int attendance) { return MixGain(kind) * channelVolume(kind, attendance); }

struct Level {
    double quietest = 100, loudest = -100;
};

Level levelOf(const KindFiles& k, int attendance) {
    Level l;
    for (const std::string& file : k.files) {
        const Decoded d = decodeOgg(testing_support::dataFolder() + file);
        EXPECT_TRUE(d.ok) << file;
        if (!d.ok) continue;
        const Loudness m = measureLoudness(d, playedGain(k.kind, attendance));
        const double v = k.bed ? m.integrated : m.loudest;
        l.quietest = std::min(l.quietest, v);
        l.loudest = std::max(l.loudest, v);
    }
    return l;
}

}  // namespace

TEST(LoudnessMeter, ReadsAFullScaleToneAndItsGain) {
    // A 1 kHz sine at full scale reads about -3 (the meter's own calibration), and a gain
    // of a half takes 6 dB off; a short click is heard at its loudest window.
    Decoded tone;
    tone.ok = true;
    tone.rate = 44100;
    tone.channels.assign(1, std::vector<float>(44100 * 2));
    for (size_t i = 0; i < tone.channels[0].size(); ++i)
        tone.channels[0][i] = float(std::sin(2 * M_PI * 1000 * double(i) / 44100));
    const Loudness full = measureLoudness(tone), half = measureLoudness(tone, 0.5);
    EXPECT_NEAR(full.integrated, -3.0, 0.5);
    EXPECT_NEAR(full.loudest, full.integrated, 0.2);
    EXPECT_NEAR(full.integrated - half.integrated, 6.02, 0.1);
    Decoded click = tone;
    std::fill(click.channels[0].begin() + 4410, click.channels[0].end(), 0.0f);
    const Loudness c = measureLoudness(click);
    EXPECT_NEAR(c.loudest, -3.0 - 6.02, 0.5) << "a tenth of a second fills a quarter of a window";
    EXPECT_LT(c.integrated, c.loudest + 0.1);
}

TEST(TruePeakMeter, FindsThePeaksBetweenTheSamples) {
    // A tone a quarter of the rate high, its samples at 45 degrees either side of each
    // crest: they read 3 dB under the wave the converter draws through them.
    auto tone = [](double hz, double amplitude, double phase) {
        Decoded d;
        d.ok = true;
        d.rate = 44100;
        d.channels.assign(1, std::vector<float>(4410));
        for (size_t i = 0; i < d.channels[0].size(); ++i)
            d.channels[0][i] = float(amplitude * std::sin(2 * M_PI * hz * double(i) / d.rate + phase));
        return d;
    };
    struct Case {
        const char* what;
        Decoded sound;
        double dbtp;
    };
    Decoded click = tone(1000, 0, 0);
    click.channels[0][100] = 0.9f;
    const Case cases[] = {
        {"between the samples", tone(11025, 1.0, M_PI / 4), 0.0},
        {"on the samples", tone(11025, 0.5, M_PI / 2), -6.02},
        {"a low tone", tone(440, 0.5, 0), -6.02},
        {"a lone sample", click, 20 * std::log10(0.9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(truePeakDb(c.sound), c.dbtp, 0.15);
        EXPECT_GE(truePeakDb(c.sound), 20 * std::log10(peak(c.sound.channels[0])) - 0.01) << "under its own samples";
    }
    // A recording read a piece at a time reads as the whole, across the joins too.
    const Decoded stereo = [&] {
        Decoded d = tone(11025, 1.0, M_PI / 4);
        d.channels.push_back(tone(5000, 0.7, 0.3).channels[0]);
        return d;
    }();
    std::vector<float> frames;
    for (size_t i = 0; i < stereo.channels[0].size(); ++i)
        for (const auto& ch : stereo.channels) frames.push_back(ch[i]);
    sounds::TruePeakMeter pieces(2);
    for (size_t at = 0; at < frames.size() / 2; at += 7) pieces.add(&frames[at * 2], std::min<size_t>(7, frames.size() / 2 - at));
    pieces.finish();
    EXPECT_NEAR(pieces.db(), truePeakDb(stereo), 1e-9);
}

TEST(SoundMix, TheBlowsAndTheCountStandOverTheCrowdAndTheMusicSitsUnderThem) {
    // The attendance a new game starts with.
    const int attendance = optCrowd;
    const std::vector<KindFiles> list = kinds();
    std::vector<Level> levels;
    auto print = [](const char* name, double gain, const Level& l, const char* how) {
        std::printf("%-26s %6.2f %8.1f .. %5.1f  %s\n", name, gain, l.quietest, l.loudest, how);
    };
    std::printf("%-26s %6s %17s\n", "kind (as played)", "gain", "loudness (LUFS)");
    for (const KindFiles& k : list) {
        levels.push_back(levelOf(k, attendance));
        print(k.name, playedGain(k.kind, attendance), levels.back(), k.bed ? "(mean)" : "(loudest 400 ms)");
    }
    // The murmur of the bigger crowds, over which the blows are heard less.
    constexpr int kGreat = 4, kSoldOut = 5;
    Level loudest;
    for (const int bigger : {kGreat, kSoldOut}) {
        const Level l = levelOf(list[1], bigger);
        print(bigger == kGreat ? "crowd murmur, Great" : "crowd murmur, Sold Out!", playedGain(SoundKind::CrowdNoise, bigger),
              l, "(mean)");
        loudest.loudest = std::max(loudest.loudest, l.loudest);
    }
    const Level music = levels[0], murmur = levels[1], reactions = levels[2], blows = levels[3], cries = levels[4],
                count = levels[5];
    // A punch is heard over the crowd at its loudest, the biggest crowd's too; the count
    // and the cries too.
    for (const Level& crowd : {murmur, loudest}) {
        EXPECT_GT(blows.quietest, crowd.loudest + 6) << "the quietest blow drowns in the crowd";
        EXPECT_GT(count.quietest, crowd.loudest + 6) << "the referee's count drowns in the crowd";
        EXPECT_GT(cries.quietest, crowd.loudest + 6) << "the cries drown in the crowd";
    }
    // The music well under everything that tells the fight; under an average crowd, and
    // not so far under that the crowd hides it.
    EXPECT_LT(music.loudest, blows.quietest - 10);
    EXPECT_LT(music.loudest, count.quietest - 10);
    EXPECT_LT(music.loudest, murmur.loudest) << "the music over the crowd";
    EXPECT_GT(music.quietest, murmur.loudest - 6) << "the music lost under an average crowd";
    // A roar of the crowd swells under the blow it answers: under the quietest blow.
    EXPECT_LT(reactions.loudest, blows.quietest);
}

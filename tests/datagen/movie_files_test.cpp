// The generated movies: each decodes at the canvas size, lasts what its screen
// expects (ending before the screen's skip time), and the intro carries its soundtrack
// and ends on the title card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/files.h"
#include "platform/movie_decoder.h"
#include "support/test_support.h"

namespace {

// The movie layer counts 600 units a second; a skip jumps to a time that must lie past
// the end, so that the skipped movie is done at once.
constexpr double kUnitsPerSecond = 600;

struct MovieRow {
    const char* file;
    double maxSeconds;
    double skipUnits;   // 0: the screen has no skip
    bool sound;
    double maxMegabytes;   // what the picture needs at the writer's quality, with room
};
constexpr MovieRow kMovies[] = {
    {"intro.mov", 30, 20000, true, 4},
    {"tutorial.mov", 60, 40000, false, 6},
    {"end.mov", 60, 0, false, 8},
};

std::string pathOf(const char* file) { return testing_support::dataFolder() + file; }

}  // namespace

TEST(MovieFiles, EachPlaysAtTheCanvasSizeForItsLength) {
    for (const MovieRow& row : kMovies) {
        SCOPED_TRACE(row.file);
        plat::MovieDecoder d;
        ASSERT_TRUE(d.open(pathOf(row.file)));
        EXPECT_EQ(d.width(), 960);
        EXPECT_EQ(d.height(), 640);
        EXPECT_GT(d.duration(), 10.0);
        EXPECT_LE(d.duration(), row.maxSeconds);
        if (row.skipUnits > 0) {
            EXPECT_LT(d.duration() * kUnitsPerSecond, row.skipUnits);
        }
        EXPECT_EQ(d.sampleRate() > 0, row.sound);
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(plat::readWholeFile(pathOf(row.file), bytes));
        EXPECT_LT(double(bytes.size()) / 1e6, row.maxMegabytes);
        // Every picture is there to the end.
        int frames = 0;
        while (d.nextFrame()) ++frames;
        EXPECT_NEAR(frames * d.frameDuration(), d.duration(), 0.1);
    }
}

TEST(MovieFiles, IntroEndsOnTheGoldTitleCard) {
    plat::MovieDecoder d;
    ASSERT_TRUE(d.open(pathOf("intro.mov")));
    ASSERT_TRUE(d.seek(d.duration() - 0.2));
    std::vector<std::uint8_t> rgb(960 * 640 * 3);
    ASSERT_TRUE(d.copyFrame(rgb.data(), 960, 640, 960 * 3));
    // The lettering across the middle of the frame is gold on a dark ground.
    long gold = 0, band = 0;
    for (int y = 250; y < 350; ++y)
        for (int x = 200; x < 760; ++x, ++band) {
            const std::uint8_t* p = &rgb[(std::size_t(y) * 960 + x) * 3];
            if (p[0] > 180 && p[1] > 90 && p[1] < p[0] && p[2] < 110) ++gold;
        }
    EXPECT_GT(double(gold) / double(band), 0.08);
}

TEST(MovieFiles, IntroSoundtrackPlaysThroughWithoutClipping) {
    plat::MovieDecoder d;
    ASSERT_TRUE(d.open(pathOf("intro.mov")));
    ASSERT_GT(d.sampleRate(), 0);
    std::vector<std::int16_t> sound;
    double start = 0;
    while (d.readSound(sound, start)) {
    }
    const double seconds = double(sound.size()) / d.channels() / d.sampleRate();
    EXPECT_NEAR(seconds, d.duration(), 0.1);
    int peak = 0;
    for (std::int16_t s : sound) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767);
}

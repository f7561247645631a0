/*
 * Checks plat::MovieDecoder against small movies that movie_fixture::writeMovie writes into a
 * temporary folder; each picture is a flat colour from movie_fixture::kColours chosen by its
 * index, with a white block in the top-left corner, so a decoded pixel tells which picture is
 * showing. A decoder is used in order: open, then nextFrame or seek, and only then copyFrame into
 * a buffer of 3 bytes per pixel, with readSound for the sound track. The last tests cover state
 * shared across all decoders: whether the decoding libraries are loaded, and
 * liveMovieDecoderCount, which must drop back to 0 once every decoder is closed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/movie_fixture.h"
#include "platform/files.h"
#include "platform/movie_decoder.h"
#include "support/test_support.h"

using movie_fixture::Rgb;
using movie_fixture::Shape;
using testing_support::TempFolder;

namespace {

// A point of the flat colour and a point of the white block of each frame.
Rgb colourAt(plat::MovieDecoder& d, int x, int y) {
    // Copies the whole picture into a tightly packed buffer of the movie's own size, so a
    // copyFrame refused here (for instance before any nextFrame) fails the calling test.
    const int pitch = d.width() * 3;
    std::vector<std::uint8_t> rgb(std::size_t(pitch) * d.height());
    EXPECT_TRUE(d.copyFrame(rgb.data(), d.width(), d.height(), pitch));
    return movie_fixture::pixelAt(rgb.data(), pitch, x, y);
}

// Three quarters across and down lies inside the flat colour, well clear of the white block, so
// picture i reads back as index i % kColours.size().
int shownFrame(plat::MovieDecoder& d) { return movie_fixture::colourIndex(colourAt(d, d.width() * 3 / 4, d.height() * 3 / 4)); }

// Each test gets its own TempFolder; make records a failed write without stopping and returns the
// path either way, so a later open fails in its place.
class DecoderFixture : public ::testing::Test {
protected:
    TempFolder dir;
    std::string make(const std::string& name, const Shape& shape) {
        const std::string path = dir.path() + name;
        EXPECT_TRUE(movie_fixture::writeMovie(path, shape));
        return path;
    }
};

}  // namespace

TEST_F(DecoderFixture, PicturesComeInOrderWithTheirColoursAndTimes) {
    // Read as width, height, pictures per second, picture count, sample rate and channels; a
    // sample rate of 0 writes no sound track, so channels() must report 0 even though the shape
    // asks for 2.
    const Shape specs[] = {
        {64, 48, 10, 10, 0, 2},
        {96, 64, 24, 12, 44100, 2},
        {960, 640, 25, 4, 22050, 1},
    };
    for (const Shape& shape : specs) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        plat::MovieDecoder d;
        ASSERT_TRUE(d.open(make("order.mov", shape)));
        EXPECT_EQ(d.width(), shape.width);
        EXPECT_EQ(d.height(), shape.height);
        // The length is the picture count over the rate: 12 pictures at 24 per second give 0.5 s.
        EXPECT_NEAR(d.duration(), double(shape.frames) / shape.framesPerSecond, 0.01);
        EXPECT_NEAR(d.frameDuration(), 1.0 / shape.framesPerSecond, 1e-6);
        EXPECT_EQ(d.sampleRate(), shape.sampleRate);
        EXPECT_EQ(d.channels(), shape.sampleRate ? shape.channels : 0);
        // Nothing is showing until the first nextFrame.
        EXPECT_FALSE(d.hasFrame());
        for (int i = 0; i < shape.frames; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(d.nextFrame());
            EXPECT_NEAR(d.frameTime(), double(i) / shape.framesPerSecond, 1e-3);
            EXPECT_EQ(shownFrame(d), i % int(movie_fixture::kColours.size()));
            EXPECT_TRUE(movie_fixture::near(colourAt(d, 2, 2), {255, 255, 255}));
        }
        // After the last picture the decoder keeps that picture, so shownFrame still reads the
        // last index: 10 pictures give 9 % kColours.size().
        EXPECT_FALSE(d.nextFrame());
        EXPECT_TRUE(d.pictureEnded());
        EXPECT_EQ(shownFrame(d), (shape.frames - 1) % int(movie_fixture::kColours.size()));
    }
}

// The copy lands in the top-left min(buffer, movie) rectangle and nothing else changes: with a
// 40x30 buffer and a pitch of 128, rows 0 to 29 have bytes 0 to 119 written, and bytes 120 to 127
// and every row below stay as filled.
TEST_F(DecoderFixture, ThePictureGoesTopLeftAndNothingOutsideItIsTouched) {
    const Shape shape{64, 48, 10, 2, 0, 2};
    const std::string path = make("box.mov", shape);
    struct Case {
        const char* what;
        int bufWidth, bufHeight, pitch;
    };
    const Case cases[] = {
        {"buffer of the movie's size", 64, 48, 64 * 3},
        {"larger buffer", 96, 64, 96 * 3},
        {"larger buffer with padded rows", 96, 64, 96 * 3 + 7},
        {"smaller buffer", 40, 30, 40 * 3},
        {"smaller buffer with padded rows", 40, 30, 40 * 3 + 8},
        {"one pixel", 1, 1, 3},
    };
    // Every byte starts at this marker, so any write outside the expected rectangle shows up as a
    // changed byte.
    constexpr std::uint8_t kUntouched = 0xAB;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::MovieDecoder d;
        ASSERT_TRUE(d.open(path));
        ASSERT_TRUE(d.nextFrame());
        // Guard bytes after the buffer catch a write past its end (and the sanitizer
        // build catches anything further).
        std::vector<std::uint8_t> buffer(std::size_t(c.pitch) * c.bufHeight + 64, kUntouched);
        ASSERT_TRUE(d.copyFrame(buffer.data(), c.bufWidth, c.bufHeight, c.pitch));
        const int w = std::min(c.bufWidth, shape.width), h = std::min(c.bufHeight, shape.height);
        for (int y = 0; y < c.bufHeight; ++y) {
            for (int x = 0; x < c.pitch; ++x) {
                const std::uint8_t byte = buffer[std::size_t(y) * c.pitch + x];
                if (y < h && x < w * 3) continue;
                ASSERT_EQ(byte, kUntouched) << "row " << y << " byte " << x;
            }
        }
        for (std::size_t i = std::size_t(c.pitch) * c.bufHeight; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], kUntouched);
        EXPECT_TRUE(movie_fixture::near(movie_fixture::pixelAt(buffer.data(), c.pitch, 0, 0), {255, 255, 255}));
        // Point (50, 40) is flat colour on picture 0, but it only lies inside the copy when the
        // buffer is wider than 40 pixels.
        if (w > 40) {
            EXPECT_TRUE(movie_fixture::near(movie_fixture::pixelAt(buffer.data(), c.pitch, 50, 40), movie_fixture::kColours[0]));
        }
    }
}

// Each refusal has a single fault: no picture yet, a null buffer, zero width, negative height, and
// a pitch of 191, one byte short of 64 × 3.
TEST_F(DecoderFixture, RefusesAnUnusableBuffer) {
    plat::MovieDecoder d;
    ASSERT_TRUE(d.open(make("buf.mov", {64, 48, 10, 2, 0, 2})));
    std::vector<std::uint8_t> buffer(64 * 48 * 3);
    EXPECT_FALSE(d.copyFrame(buffer.data(), 64, 48, 64 * 3)) << "no picture stepped to yet";
    ASSERT_TRUE(d.nextFrame());
    EXPECT_FALSE(d.copyFrame(nullptr, 64, 48, 64 * 3));
    EXPECT_FALSE(d.copyFrame(buffer.data(), 0, 48, 64 * 3));
    EXPECT_FALSE(d.copyFrame(buffer.data(), 64, -1, 64 * 3));
    EXPECT_FALSE(d.copyFrame(buffer.data(), 64, 48, 64 * 3 - 1));
}

TEST_F(DecoderFixture, AJumpLandsOnThePictureShowingAtThatTime) {
    // Key frames a second apart (10 pictures), so the long jumps go back to one and
    // decode forward, and the short ones step on.
    const Shape shape{64, 48, 10, 35, 0, 2};
    plat::MovieDecoder d;
    ASSERT_TRUE(d.open(make("seek.mov", shape)));
    struct Case {
        double at;
        int frame;
    };
    // The jumps come out of order, so the decoder has to go both back and forward; the picture
    // expected is the one whose start is at or before the time, so 0.45 gives 4 and 0.99 gives 9,
    // and -3.0 clamps to picture 0. 1.55 is asked for twice to see the same answer after other
    // jumps.
    const Case cases[] = {
        {0.0, 0}, {0.35, 3}, {0.4, 4}, {0.45, 4}, {2.71, 27}, {1.0, 10}, {0.99, 9},
        {0.2, 2}, {3.49, 34}, {1.55, 15}, {-3.0, 0}, {1.55, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        ASSERT_TRUE(d.seek(c.at));
        EXPECT_NEAR(d.frameTime(), c.frame / 10.0, 1e-3);
        EXPECT_EQ(shownFrame(d), c.frame % int(movie_fixture::kColours.size()));
        // Playing on from there gives the following picture.
        if (c.frame + 1 < shape.frames) {
            double next = 0;
            // peekNextTime reports the following picture's time without stepping to it; it is not
            // asked for at the last picture, where there is none.
            ASSERT_TRUE(d.peekNextTime(next));
            EXPECT_NEAR(next, (c.frame + 1) / 10.0, 1e-3);
        }
    }
}

// Ten pictures at 10 per second end at 1.0 s, so a jump to 1.0 or later fails and leaves both the
// picture and sound tracks finished.
TEST_F(DecoderFixture, AJumpAtOrPastTheEndLeavesBothTracksAtTheirEnd) {
    const Shape shape{64, 48, 10, 10, 8000, 1};
    plat::MovieDecoder d;
    ASSERT_TRUE(d.open(make("end.mov", shape)));
    ASSERT_TRUE(d.nextFrame());
    for (double at : {1.0, 1.5, 1000.0}) {
        SCOPED_TRACE(at);
        EXPECT_FALSE(d.seek(at));
        EXPECT_FALSE(d.nextFrame());
        EXPECT_TRUE(d.pictureEnded());
        std::vector<std::int16_t> samples;
        double start = 0;
        EXPECT_FALSE(d.readSound(samples, start));
        EXPECT_TRUE(samples.empty());
    }
    // A jump back in plays again.
    ASSERT_TRUE(d.seek(0.5));
    EXPECT_EQ(shownFrame(d), 5);
    EXPECT_TRUE(d.nextFrame());
}

TEST_F(DecoderFixture, SoundComesBackAsItWasWrittenAndFollowsJumps) {
    const Shape specs[] = {{64, 48, 10, 10, 8000, 1}, {64, 48, 24, 24, 44100, 2}};
    for (const Shape& shape : specs) {
        SCOPED_TRACE(shape.sampleRate);
        plat::MovieDecoder d;
        ASSERT_TRUE(d.open(make("sound.mov", shape)));
        ASSERT_EQ(d.channels(), shape.channels);

        std::vector<std::int16_t> all;
        double start = -1, firstStart = -1;
        // Reads until the sound track is used up; all must end with every sample, interleaved by
        // channel, and firstStart keeps the time of the first piece.
        while (d.readSound(all, start))
            if (firstStart < 0) firstStart = start;
        EXPECT_NEAR(firstStart, 0.0, 1e-6);
        // Samples per channel are pictures × rate / pictures per second: 10 × 8000 / 10 = 8000
        // mono values, or 24 × 44100 / 24 = 44100 frames, which is 88200 values in stereo.
        const std::int64_t expected = std::int64_t(shape.frames) * shape.sampleRate / shape.framesPerSecond;
        ASSERT_EQ(std::int64_t(all.size()), expected * shape.channels);
        for (std::int64_t n = 0; n < expected; ++n)
            for (int c = 0; c < shape.channels; ++c)
                ASSERT_EQ(all[std::size_t(n * shape.channels + c)], movie_fixture::soundSample(n, c)) << n;

        for (double at : {0.55, 0.05, 0.3}) {
            SCOPED_TRACE(at);
            ASSERT_TRUE(d.seek(at));
            std::vector<std::int16_t> piece;
            ASSERT_TRUE(d.readSound(piece, start));
            // The first piece after a jump starts within one sample period of the target, and its
            // first value matches the written sample at the rounded index: 0.3 s at 8000 Hz gives
            // sample 2400.
            EXPECT_NEAR(start, at, 1.0 / shape.sampleRate);
            const std::int64_t n = std::llround(start * shape.sampleRate);
            ASSERT_FALSE(piece.empty());
            EXPECT_EQ(piece[0], movie_fixture::soundSample(n, 0));
        }
    }
}

// Open must fail, leave the decoder closed so that later calls fail, and leave no decoder counted
// as live. The cases are a missing file, an empty file, text, the first half of a good movie,
// noise, a sound-only WAV, the folder itself, an empty path and a network address.
TEST_F(DecoderFixture, WhatIsNoMovieFailsToOpen) {
    const std::string good = make("good.mov", {64, 48, 10, 10, 8000, 2});
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::readWholeFile(good, bytes));
    auto write = [&](const std::string& name, const std::vector<std::uint8_t>& content) {
        const std::string path = dir.path() + name;
        EXPECT_TRUE(plat::writeFileAtomic(path, content.data(), content.size()));
        return path;
    };
    const std::string text = "not a movie at all\n";
    const std::vector<std::uint8_t> half(bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2));
    std::vector<std::uint8_t> noise(4096);
    // The bytes depend only on their index, so every run writes the same noise.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = std::uint8_t((i * 2654435761u) >> 13);
    const std::string sound = dir.path() + "sound-only.wav";
    {
        // The writer always makes a picture track, so a sound-only file is made by hand:
        // a minimal WAV header and a little silence.
        std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F', 44, 1, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                         16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0,
                                         'd', 'a', 't', 'a', 0, 1, 0, 0};
        // The header is followed by 256 zero bytes of silence.
        wav.resize(wav.size() + 256, 0);
        write("sound-only.wav", wav);
    }

    const std::string cases[] = {
        dir.path() + "missing.mov",
        write("empty.mov", {}),
        write("text.mov", std::vector<std::uint8_t>(text.begin(), text.end())),
        write("half.mov", half),
        write("noise.mov", noise),
        sound,
        dir.path(),
        "",
        "http://127.0.0.1:9/intro.mov",
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        plat::MovieDecoder d;
        EXPECT_FALSE(d.open(path));
        EXPECT_FALSE(d.isOpen());
        EXPECT_FALSE(d.nextFrame());
        EXPECT_FALSE(d.seek(0.1));
        // The live count is checked after each failed open, so a failure that holds on to anything
        // is caught at the case that caused it.
        EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
    }
}

// A colon in the name does not make it a network address: the file at dir.path() + "http:odd.mov"
// opens as a movie.
TEST_F(DecoderFixture, AColonInTheNameIsStillAFile) {
    plat::MovieDecoder d;
    EXPECT_TRUE(d.open(make("http:odd.mov", {64, 48, 10, 2, 0, 2})));
}

TEST_F(DecoderFixture, DamagedPicturesEndTheMovieInsteadOfHangingIt) {
    const std::string good = make("damaged.mov", {64, 48, 10, 30, 8000, 1});
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::readWholeFile(good, bytes));
    // The header sits at the end of these files ("moov" after "mdat"): scramble the
    // media data in between and leave the index whole.
    for (std::size_t i = 64; i + 4096 < bytes.size(); i += 3) bytes[i] = std::uint8_t(bytes[i] * 31 + 7);
    const std::string path = dir.path() + "scrambled.mov";
    ASSERT_TRUE(plat::writeFileAtomic(path, bytes.data(), bytes.size()));

    plat::MovieDecoder d;
    ASSERT_TRUE(d.open(path));
    int frames = 0;
    while (d.nextFrame()) ASSERT_LT(++frames, 1000);
    std::vector<std::int16_t> samples;
    double start = 0;
    int pieces = 0;
    while (d.readSound(samples, start)) ASSERT_LT(++pieces, 100000);
    EXPECT_TRUE(d.pictureEnded());
}

// The libraries load with an open and stay while a decoder holds them, and after the last
// one closes until they are let go; a movie after that loads them again.
TEST_F(DecoderFixture, TheLibrariesStayWhileHeldOrUntilLetGo) {
    const std::string path = make("held.mov", {64, 48, 4, 5, 8000, 1});
    std::vector<std::uint8_t> buffer(64 * 48 * 3);
    // Releasing first means the test starts with the libraries unloaded, whatever earlier tests
    // did.
    plat::releaseMovieLibraries();   // whatever a test before this one left
    EXPECT_FALSE(plat::movieLibrariesLoaded());
    {
        plat::MovieDecoder first, second;
        ASSERT_TRUE(first.open(path));
        ASSERT_TRUE(second.open(path));
        // Closing the first decoder must not unload what the second still uses.
        first.close();
        // The second still decodes with what the first loaded.
        EXPECT_TRUE(plat::movieLibrariesLoaded());
        ASSERT_TRUE(second.nextFrame());
        EXPECT_TRUE(second.copyFrame(buffer.data(), 64, 48, 64 * 3));
        // A failed open holds nothing of its own.
        plat::MovieDecoder failed;
        EXPECT_FALSE(failed.open(dir.path() + "missing.mov"));
        // Let go while the second is open: it goes on decoding with them.
        plat::releaseMovieLibraries();
        EXPECT_TRUE(plat::movieLibrariesLoaded());
        ASSERT_TRUE(second.nextFrame());
        EXPECT_TRUE(second.copyFrame(buffer.data(), 64, 48, 64 * 3));
    }
    EXPECT_FALSE(plat::movieLibrariesLoaded()) << "gone with the last decoder, once let go";
    plat::releaseMovieLibraries();   // nothing to let go
    {
        plat::MovieDecoder again;
        ASSERT_TRUE(again.open(path));
        EXPECT_TRUE(again.nextFrame());
    }
    // With no release asked for, the libraries outlive the last decoder.
    EXPECT_TRUE(plat::movieLibrariesLoaded()) << "kept for the next open until let go";
    plat::releaseMovieLibraries();
    EXPECT_FALSE(plat::movieLibrariesLoaded());
}

// Start-up loads the libraries on a thread of its own; an open that comes while that
// load runs waits for it, or loads them itself, and a second early load does nothing.
TEST_F(DecoderFixture, AnEarlyLoadServesTheFirstOpen) {
    const std::string path = make("early.mov", {64, 48, 4, 5, 8000, 1});
    std::vector<std::uint8_t> buffer(64 * 48 * 3);
    plat::startLoadingMovieLibraries();
    // A second start while the first load is running does not begin another load.
    plat::startLoadingMovieLibraries();
    plat::MovieDecoder decoder;
    ASSERT_TRUE(decoder.open(path));
    EXPECT_TRUE(plat::movieLibrariesLoaded());
    ASSERT_TRUE(decoder.nextFrame());
    EXPECT_TRUE(decoder.copyFrame(buffer.data(), 64, 48, 64 * 3));
    plat::startLoadingMovieLibraries();   // loaded already: nothing to start
    EXPECT_TRUE(plat::movieLibrariesLoaded());
}

TEST_F(DecoderFixture, HundredsOfOpensLeaveNothingBehind) {
    const std::string path = make("cycle.mov", {64, 48, 10, 5, 8000, 2});
    std::vector<std::uint8_t> buffer(64 * 48 * 3);
    // 100 cycles of open, decode and sound; odd cycles call close and even ones rely on the
    // destructor, and the live count must be exactly 1 during each cycle.
    for (int i = 0; i < 100; ++i) {
        plat::MovieDecoder d;
        ASSERT_TRUE(d.open(path));
        EXPECT_EQ(plat::liveMovieDecoderCount(), 1);
        ASSERT_TRUE(d.nextFrame());
        ASSERT_TRUE(d.copyFrame(buffer.data(), 64, 48, 64 * 3));
        std::vector<std::int16_t> samples;
        double start = 0;
        ASSERT_TRUE(d.readSound(samples, start));
        if (i % 2) d.close();   // the other half close by going out of scope
    }
    EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
    plat::MovieDecoder reused;
    // Opening an open decoder closes the old movie first, so the count stays at 1; a second close
    // leaves it at 0.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(reused.open(path));   // reopening closes first
    EXPECT_EQ(plat::liveMovieDecoderCount(), 1);
    reused.close();
    reused.close();
    EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
}

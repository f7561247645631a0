/*
 * Checks plat::MovieWriter through the files it leaves on disk. The same input must give the same
 * bytes in every container and sound layout. Compressed sound must shrink the file yet still
 * decode to the right length. How the sound is split between calls must not change the file. Bad
 * settings or a bad frame must fail every later call and leave no file, and a writer dropped
 * without close must still produce the same file as one that was closed.
 */
#include <gtest/gtest.h>

#include "support/movie_fixture.h"
#include "platform/files.h"
#include "platform/movie_decoder.h"
#include "movies/movie_writer.h"
#include "support/test_support.h"

using testing_support::TempFolder;

namespace {

// Returns the file's contents as read by readWholeFile, so tests can compare two outputs byte for
// byte.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    plat::readWholeFile(path, bytes);
    return bytes;
}

// Writes shape's movie, handing the sound over in pieces of `chunk` sample frames.
bool writeChunked(const std::string& path, const movie_fixture::Shape& shape, int chunk) {
    plat::MovieWriter writer;
    plat::MovieSettings settings{shape.width, shape.height, shape.framesPerSecond, shape.sampleRate,
                                 shape.channels};
    if (!writer.open(path, settings)) return false;
    // The whole track is built first so it can be sliced by sample frames, whatever amount of
    // sound frameSound gives each picture.
    std::vector<std::int16_t> all;
    for (int i = 0; i < shape.frames; ++i) {
        const auto s = movie_fixture::frameSound(shape, i);
        all.insert(all.end(), s.begin(), s.end());
    }
    // Counts sample frames, not values: the sound is interleaved, so for example 8820 stereo
    // values make 4410 sample frames.
    const int total = int(all.size()) / shape.channels;
    int given = 0;
    for (int i = 0; i < shape.frames; ++i) {
        const auto rgb = movie_fixture::framePixels(shape, i);
        if (!writer.addFrame(rgb.data(), shape.width * 3)) return false;
        // After each picture at most `chunk` more sample frames go out, clamped at the total. With
        // 1 << 30 the whole track goes after the first picture; with chunk 1 nearly all of it is
        // left for the final call.
        const int upTo = std::min(total, given + chunk);
        // The offset is in values, so the sample-frame count is multiplied by channels.
        if (!writer.addSound(all.data() + std::size_t(given) * shape.channels, upTo - given)) return false;
        given = upTo;
    }
    // Hands over whatever the per-picture calls left, which may be zero frames; addSound must
    // accept that count for the test to pass.
    if (!writer.addSound(all.data() + std::size_t(given) * shape.channels, total - given)) return false;
    return writer.close();
}

}  // namespace

TEST(MovieWriter, SameInputGivesTheSameBytes) {
    struct Case {
        const char* name;
        movie_fixture::Shape shape;
    };
    const Case cases[] = {
        {"picture.mov", {64, 48, 10, 12, 0, 2}},
        {"stereo.mov", {96, 64, 24, 30, 44100, 2}},
        {"mono.mov", {64, 48, 12, 7, 22050, 1}},
        {"other.mkv", {64, 48, 10, 5, 48000, 2}},
        {"compressed.mov", {96, 64, 24, 30, 44100, 2, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        // Two separately named files in one folder, so the second write cannot reuse the first
        // file.
        const std::string a = dir.path() + "a-" + c.name;
        const std::string b = dir.path() + "b-" + c.name;
        ASSERT_TRUE(movie_fixture::writeMovie(a, c.shape));
        ASSERT_TRUE(movie_fixture::writeMovie(b, c.shape));
        const auto bytesA = fileBytes(a);
        // Guards against two failed or empty reads comparing equal below.
        EXPECT_GT(bytesA.size(), 100u);
        EXPECT_TRUE(bytesA == fileBytes(b));
    }
}

TEST(MovieWriter, CompressedSoundTakesFarFewerBytesAndPlaysAsLong) {
    TempFolder dir;
    movie_fixture::Shape shape{32, 32, 10, 30, 44100, 2};
    ASSERT_TRUE(movie_fixture::writeMovie(dir.path() + "pcm.mov", shape));
    shape.compressedSound = true;
    ASSERT_TRUE(movie_fixture::writeMovie(dir.path() + "aac.mov", shape));
    // The compressed file must be less than a quarter the size of the PCM one.
    EXPECT_LT(fileBytes(dir.path() + "aac.mov").size() * 4, fileBytes(dir.path() + "pcm.mov").size());
    plat::MovieDecoder d;
    ASSERT_TRUE(d.open(dir.path() + "aac.mov"));
    ASSERT_EQ(d.sampleRate(), 44100);
    ASSERT_EQ(d.channels(), 2);
    std::vector<std::int16_t> sound;
    double start = 0;
    // Drains the decoder; the checks below treat `sound` as holding the whole decoded track.
    while (d.readSound(sound, start)) {
    }
    // Three seconds, the encoder's lead-in trimmed.
    EXPECT_NEAR(double(sound.size()) / 2 / 44100, 3.0, 0.03);
    int loud = 0;
    // Counts values whose magnitude exceeds 1000; more than a quarter of them must.
    for (std::int16_t s : sound) loud += std::abs(int(s)) > 1000;
    EXPECT_GT(loud, int(sound.size()) / 4) << "the sound survives the compression";
}

TEST(MovieWriter, HowTheSoundIsHandedOverDoesNotChangeTheFile) {
    const movie_fixture::Shape shape{64, 48, 10, 8, 44100, 2};
    TempFolder dir;
    // 1 << 30 is larger than any total, so this file gets all its sound after the first picture
    // and serves as the reference.
    ASSERT_TRUE(writeChunked(dir.path() + "whole.mov", shape, 1 << 30));
    // 4410 is exactly one picture's worth at 44100 Hz and 10 fps; 5000 runs ahead of the pictures
    // and 1 lags far behind.
    for (int chunk : {1, 100, 1024, 4410, 5000}) {
        SCOPED_TRACE(chunk);
        const std::string path = dir.path() + "chunk" + std::to_string(chunk) + ".mov";
        ASSERT_TRUE(writeChunked(path, shape, chunk));
        EXPECT_TRUE(fileBytes(path) == fileBytes(dir.path() + "whole.mov"));
    }
}

TEST(MovieWriter, RefusesWhatItCannotWrite) {
    TempFolder dir;
    struct Case {
        const char* what;
        std::string path;
        plat::MovieSettings settings;
    };
    const Case cases[] = {
        {"no width", dir.path() + "a.mov", {0, 48, 10, 0, 2}},
        {"negative height", dir.path() + "a.mov", {64, -2, 10, 0, 2}},
        {"no frame rate", dir.path() + "a.mov", {64, 48, 0, 0, 2}},
        {"no channels", dir.path() + "a.mov", {64, 48, 10, 44100, 0}},
        {"negative rate", dir.path() + "a.mov", {64, 48, 10, -1, 2}},
        {"unknown container", dir.path() + "a.notamovie", {64, 48, 10, 0, 2}},
        {"missing folder", dir.path() + "nowhere/a.mov", {64, 48, 10, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::MovieWriter writer;
        // After a refused open, addFrame and close must fail too, and nothing may exist at the
        // path, not even a partial file.
        EXPECT_FALSE(writer.open(c.path, c.settings));
        const std::vector<std::uint8_t> rgb(64 * 48 * 3);
        EXPECT_FALSE(writer.addFrame(rgb.data(), 64 * 3));
        EXPECT_FALSE(writer.close());
        EXPECT_EQ(plat::fileType(c.path), plat::FileType::None);
    }
}

TEST(MovieWriter, AFailedFrameFailsTheWholeFileAndLeavesNothing) {
    TempFolder dir;
    const std::string path = dir.path() + "bad.mov";
    plat::MovieWriter writer;
    ASSERT_TRUE(writer.open(path, {64, 48, 10, 0, 2}));
    const std::vector<std::uint8_t> rgb(64 * 48 * 3, 128);
    EXPECT_TRUE(writer.addFrame(rgb.data(), 64 * 3));
    // A pitch of 10 bytes is shorter than a 64-pixel row of 192 bytes.
    EXPECT_FALSE(writer.addFrame(rgb.data(), 10));   // a pitch shorter than a row
    // Once a frame has failed, the writer stays failed even for a valid frame.
    EXPECT_FALSE(writer.addFrame(rgb.data(), 64 * 3));
    const std::int16_t silence[4] = {};
    EXPECT_FALSE(writer.addSound(silence, 2));         // and no sound track was asked for
    EXPECT_FALSE(writer.close());
    // The frame that was written before the failure must not survive as a file either.
    EXPECT_EQ(plat::fileType(path), plat::FileType::None);
}

TEST(MovieWriter, AWriterLeftOpenStillFinishesItsFile) {
    TempFolder dir;
    const std::string path = dir.path() + "left.mov";
    const movie_fixture::Shape shape{64, 48, 10, 3, 0, 2};
    {
        plat::MovieWriter writer;
        // Same settings as `shape`, whose sample rate of 0 means no sound track.
        ASSERT_TRUE(writer.open(path, {64, 48, 10, 0, 2}));
        for (int i = 0; i < shape.frames; ++i)
            ASSERT_TRUE(writer.addFrame(movie_fixture::framePixels(shape, i).data(), 64 * 3));
    }
    const std::string closed = dir.path() + "closed.mov";
    ASSERT_TRUE(movie_fixture::writeMovie(closed, shape));
    // The writer above was destroyed without close, so its destructor must finish the file exactly
    // as writeMovie's closed writer does.
    EXPECT_TRUE(fileBytes(path) == fileBytes(closed));
}

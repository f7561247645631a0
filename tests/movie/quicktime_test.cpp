/*
 * Drives TQuickTime on the headless backend, where every wait is one tick of a 60 Hz virtual timer
 * and movie time is counted in 1/600 s. Tests write small movies with movie_fixture and check
 * which picture lands in the pixmap, the movie time after starts, stops, jumps and stalls, and how
 * far ahead sound is queued. They also cover truncated files, loads that fail, close and re-init,
 * and debug output. The fixture's TearDown checks that no decoder or audio stream outlives a test.
 * Other tests cover the module's small conversion helpers and runs that draw nothing, where the
 * decoder may take a movie's facts from its header alone.
 */
#include <gtest/gtest.h>

#include "movie/quicktime.h"
#include "support/movie_fixture.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/movie_decoder.h"
#include "platform/timer.h"
#include "support/test_support.h"

using movie_fixture::Rgb;
using movie_fixture::Shape;
using testing_support::TempFolder;

namespace {

// The player runs on the headless virtual clock: each wait is one 1/60 s tick.
class PlayerFixture : public ::testing::Test {
protected:
    TempFolder dir;

    // Each test gets a fresh headless backend and a 60-per-second timer, so each waitTimer call
    // advances the clock by exactly 1/60 s, which is 10 movie-time units.
    void SetUp() override {
        plat::headless::Options options;
        options.script = "30000 end\n";
        plat::headless::configure(options);
        plat::init(plat::Backend::Headless);
        plat::createTimer(60);
    }
    void TearDown() override {
        // Any decoder or audio stream still alive here leaked from the test body.
        EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
        EXPECT_EQ(plat::liveStreamCount(), 0);
        plat::shutdown();
    }

    // The write is checked with EXPECT, so a failure is recorded but the path is still returned.
    std::string make(const std::string& name, const Shape& shape) {
        const std::string path = dir.path() + name;
        EXPECT_TRUE(movie_fixture::writeMovie(path, shape));
        return path;
    }

    // Lets `ticks` ticks of the clock pass.
    static void wait(int ticks) {
        for (int i = 0; i < ticks; ++i) plat::waitTimer();
    }

    // Reads through the pixmap's pitch, since rows can be wider than width * 3.
    static Rgb at(const TPixmap& p, int x, int y) { return movie_fixture::pixelAt(p.pixels.data(), p.pitch, x, y); }
    // Samples one point three quarters of the way across and down the movie's box and maps its
    // colour to an index; tests compare that index with frame % 8.
    static int shown(const TPixmap& p, int width, int height) {
        return movie_fixture::colourIndex(at(p, width * 3 / 4, height * 3 / 4));
    }
};

}  // namespace

TEST_F(PlayerFixture, PicturesFollowTheClockIntoTheTopLeftOfThePixmap) {
    const Shape shape{64, 48, 10, 10, 0, 2};
    // The pixmap is larger than the 64x48 movie, so drawing outside the movie's box would show.
    const PixmapRef pixmap = CreatePixmap(97, 64);
    ASSERT_EQ(pixmap->pitch, 292);   // 97 * 3 rounded up to a multiple of 4
    TQuickTime movie;
    ASSERT_EQ(movie.LoadMovieToPixmap(make("clock.mov", shape), pixmap, 0, 0), 1);
    EXPECT_EQ(movie.GetMovieWidth(), 64);
    EXPECT_EQ(movie.GetMovieHeight(), 48);
    // 10 frames at 10 fps last 1.0 s.
    EXPECT_FLOAT_EQ(movie.GetMovieDuration(), 1.0f);
    // One track because the sample rate is 0; the same shape with sound reports 2.
    EXPECT_EQ(movie.GetMovieTracks(), 1);
    EXPECT_EQ(movie.IsMovieReady(), 1);

    // Before it starts, the first picture is already there.
    movie.UpdateMovie(0);
    EXPECT_EQ(shown(*pixmap, 64, 48), 0);
    wait(30);
    movie.UpdateMovie(0);
    EXPECT_EQ(shown(*pixmap, 64, 48), 0) << "a movie that was not started stands still";
    EXPECT_EQ(movie.GetMovieTime(), 0);

    movie.StartMovie();
    struct Step {
        int ticks;       // to wait before the update
        int frame;       // the picture then showing
        int time;        // movie time, 1/600 s
    };
    // Ticks add up to 3, 5, 6, 27, 39 and 69, giving times of 30, 50, 60, 270, 390 and 690 units.
    // At 10 fps a picture lasts 60 units, so 270 shows frame 4. The last step is clamped to the
    // 600-unit duration and shows the final frame, 9.
    const Step steps[] = {{3, 0, 30}, {2, 0, 50}, {1, 1, 60}, {21, 4, 270}, {12, 6, 390}, {30, 9, 600}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        wait(s.ticks);
        movie.UpdateMovie(0);
        EXPECT_EQ(shown(*pixmap, 64, 48), s.frame % 8);
        EXPECT_EQ(movie.GetMovieTime(), s.time);
    }
    EXPECT_EQ(movie.IsMovieDone(), 1);
    EXPECT_FLOAT_EQ(movie.GetMovieTimeSecs(), 1.0f);

    // The movie's box only: the rest of the pixmap stays black.
    EXPECT_TRUE(movie_fixture::near(at(*pixmap, 1, 1), {255, 255, 255}));
    // Scans every pixel outside the 64x48 box, right and below.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 97; ++x)
            if (x >= 64 || y >= 48) {
                ASSERT_EQ(at(*pixmap, x, y), (Rgb{0, 0, 0})) << x << "," << y;
            }
}

TEST_F(PlayerFixture, JumpsMoveThePictureAndAJumpPastTheEndIsDoneAtOnce) {
    // 20 frames at 10 fps last 1200 units; with sound at 8000 Hz the movie has 2 tracks.
    const Shape shape{64, 48, 10, 20, 8000, 2};
    const PixmapRef pixmap = CreatePixmap(64, 48);
    TQuickTime movie;
    ASSERT_EQ(movie.LoadMovieToPixmap(make("jump.mov", shape), pixmap, 0, 0), 1);
    EXPECT_EQ(movie.GetMovieTracks(), 2);
    movie.StartMovie();
    struct Case {
        int time;
        int done;       // IsMovieDone right after the jump, before any update
        int frame;      // the picture after the next update
    };
    // 420 units is 0.7 s, so frame 7. 1199 is still before the end and shows frame 19, while 1200
    // equals the duration and is done at once. Times past the end stay on frame 19, and 0 and -50
    // both show frame 0 and are not done.
    const Case cases[] = {
        {420, 0, 7}, {60, 0, 1}, {1199, 0, 19}, {1200, 1, 19}, {20000, 1, 19}, {40000, 1, 19}, {0, 0, 0}, {-50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        movie.SetMovieTime(c.time);
        EXPECT_EQ(movie.IsMovieDone(), c.done);
        movie.UpdateMovie(0);
        EXPECT_EQ(movie.IsMovieDone(), c.done);
        EXPECT_EQ(shown(*pixmap, 64, 48), c.frame % 8);
    }
    // Playing goes on from a jump.
    movie.SetMovieTime(300);
    // 300 units plus 12 ticks of 10 units each makes 420, so frame 7.
    wait(12);
    movie.UpdateMovie(0);
    EXPECT_EQ(shown(*pixmap, 64, 48), 7);
    EXPECT_EQ(movie.GetMovieTime(), 420);
    // Held at one time (a held mouse button sets it every pass), the picture stays.
    for (int i = 0; i < 5; ++i) {
        // 900 units is frame 15, and setting it again before each update keeps it there even
        // though the clock moves a tick each pass.
        movie.SetMovieTime(900);
        wait(1);
        movie.UpdateMovie(0);
        EXPECT_EQ(shown(*pixmap, 64, 48), 15 % 8);
    }
    // Returning to the start clears the done state left by the jumps past the end.
    movie.GotoBeginning();
    movie.UpdateMovie(0);
    EXPECT_EQ(shown(*pixmap, 64, 48), 0);
    EXPECT_EQ(movie.IsMovieDone(), 0);
}

TEST_F(PlayerFixture, StopHoldsTheClockAndStartGoesOn) {
    const PixmapRef pixmap = CreatePixmap(64, 48);
    TQuickTime movie;
    ASSERT_EQ(movie.LoadMovieToPixmap(make("stop.mov", {64, 48, 10, 20, 8000, 1}), pixmap, 0, 0), 1);
    movie.StartMovie();
    wait(12);
    movie.StopMovie();
    // 12 ticks give 120 units without any UpdateMovie call, so the time is read from the clock,
    // not from the last update.
    EXPECT_EQ(movie.GetMovieTime(), 120);
    wait(60);
    movie.UpdateMovie(0);
    // Sixty ticks while stopped leave the time unchanged, and 120 units is frame 2.
    EXPECT_EQ(movie.GetMovieTime(), 120);
    EXPECT_EQ(shown(*pixmap, 64, 48), 2);
    movie.StartMovie();
    wait(6);
    movie.UpdateMovie(0);
    // Starting again adds only the 6 ticks after the start: 120 + 60 = 180, frame 3.
    EXPECT_EQ(movie.GetMovieTime(), 180);
    EXPECT_EQ(shown(*pixmap, 64, 48), 3);
}

TEST_F(PlayerFixture, SoundIsQueuedJustAheadOfThePictureAndPicksUpAfterAStall) {
    const PixmapRef pixmap = CreatePixmap(64, 48);
    TQuickTime movie;
    ASSERT_EQ(movie.LoadMovieToPixmap(make("sound.mov", {64, 48, 10, 50, 8000, 2}), pixmap, 0, 0), 1);
    // Reads the player's internal record; soundQueuedTo is in seconds and is compared with the
    // movie time divided by 600.
    const MovieRecord& r = *movie.myQTClass;
    movie.StartMovie();
    movie.UpdateMovie(0);
    // A single update after starting already queues 0.2 s to 0.4 s of sound.
    EXPECT_GT(r.soundQueuedTo, 0.2);
    EXPECT_LT(r.soundQueuedTo, 0.4);
    for (int i = 0; i < 30; ++i) {
        wait(1);
        movie.UpdateMovie(0);
        const double now = movie.GetMovieTime() / 600.0;
        ASSERT_GE(r.soundQueuedTo, now + 0.2);
        ASSERT_LT(r.soundQueuedTo, now + 0.4);
    }
    // Three seconds without a turn: the picture jumps to the clock and the sound,
    // which ran dry meanwhile, starts again from there instead of lagging behind.
    wait(180);
    movie.UpdateMovie(0);
    const double now = movie.GetMovieTime() / 600.0;
    // 30 single ticks make 0.5 s and the 180-tick stall adds 3 s, giving 3.5 s and frame 35.
    EXPECT_NEAR(now, 3.5, 0.01);
    EXPECT_EQ(shown(*pixmap, 64, 48), 35 % 8);
    EXPECT_GE(r.soundQueuedTo, now + 0.2);
    EXPECT_LT(r.soundQueuedTo, now + 0.4);
    // A jump to the end stops the sound at once.
    movie.SetMovieTime(3000);
    EXPECT_EQ(r.stream, 0);
    EXPECT_TRUE(r.soundOver);
    EXPECT_EQ(movie.IsMovieDone(), 1);
}

TEST_F(PlayerFixture, AFileThatHoldsLessThanItClaimsStillEnds) {
    // A cut-off Matroska file keeps its header, which states the full length.
    const std::string whole = make("cut.mkv", {64, 48, 10, 40, 8000, 1});
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::readWholeFile(whole, bytes));
    // Keeps the first third of the bytes, header included.
    bytes.resize(bytes.size() / 3);
    const std::string cut = dir.path() + "cut-short.mkv";
    ASSERT_TRUE(plat::writeFileAtomic(cut, bytes.data(), bytes.size()));

    const PixmapRef pixmap = CreatePixmap(64, 48);
    TQuickTime movie;
    ASSERT_EQ(movie.LoadMovieToPixmap(cut, pixmap, 0, 0), 1);
    // The header still claims 40 frames at 10 fps, which is 4 s.
    EXPECT_FLOAT_EQ(movie.GetMovieDuration(), 4.0f);
    movie.StartMovie();
    int ticks = 0;
    while (!movie.IsMovieDone()) {
        wait(1);
        movie.UpdateMovie(0);
        // 4 s worth of ticks is the hard limit; the check after the loop asks that the movie end
        // in under 3 s.
        ASSERT_LT(++ticks, 4 * 60) << "the movie should end where its pictures do";
    }
    EXPECT_LT(ticks, 3 * 60);
}

TEST_F(PlayerFixture, WhatCannotBeLoadedGivesZero) {
    const std::string text = dir.path() + "text.mov";
    const std::string words = "no movie here";
    ASSERT_TRUE(plat::writeFileAtomic(text, reinterpret_cast<const std::uint8_t*>(words.data()), words.size()));
    const std::string good = make("good.mov", {64, 48, 10, 2, 0, 2});
    struct Case {
        const char* what;
        std::string path;
        PixmapRef pixmap;
        int isURL;
        // Codes are compared with the named constants, never with their values.
        int openResult;   // OpenMovie's failure code, 0 when it opens
    };
    const Case cases[] = {
        {"missing file", dir.path() + "missing.mov", CreatePixmap(64, 48), 0, kMovieFileNotFound},
        {"no movie", text, CreatePixmap(64, 48), 0, kMovieCannotOpen},
        {"a folder", dir.path(), CreatePixmap(64, 48), 0, kMovieFileNotFound},
        {"a web address", "http://127.0.0.1:9/intro.mov", CreatePixmap(64, 48), 0, kMovieUrlNotSupported},
        {"a file taken as a web address", good, CreatePixmap(64, 48), 1, kMovieUrlNotSupported},
        {"no pixmap", good, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TQuickTime movie;
        EXPECT_EQ(movie.LoadMovieToPixmap(c.path, c.pixmap, 0, c.isURL), 0);
        // Init runs before the open, so a failed load still leaves an initialised record.
        EXPECT_EQ(movie.isQTInit, 1) << "the record is made before the load fails";
        EXPECT_NE(movie.myQTClass, nullptr);
        EXPECT_EQ(movie.OpenMovie(c.path, 0, c.isURL), c.openResult);
        EXPECT_EQ(movie.IsMovieDone(), 0);
        EXPECT_EQ(movie.DrawMovieImage(1, 0, 0), 0);
    }
    TQuickTime noImage;
    // Loading to an image with these arguments fails but still initialises the player.
    EXPECT_EQ(noImage.LoadMovieToImage(good, 0, 0, 0), 0);
    EXPECT_EQ(noImage.isQTInit, 1);
    // No decoder opened by any case outlived its player, including the one whose OpenMovie
    // succeeded.
    EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
}

TEST_F(PlayerFixture, CloseReleasesTheMovieAndInitMakesANewRecord) {
    const std::string path = make("close.mov", {64, 48, 10, 5, 8000, 2});
    TQuickTime never;
    // On a player that was never initialised these calls return 0 and create no record.
    EXPECT_EQ(never.CloseMovie(), 0);
    EXPECT_EQ(never.StartMovie(), 0);
    EXPECT_EQ(never.StopMovie(), 0);
    EXPECT_EQ(never.isQTInit, 0);
    EXPECT_EQ(never.myQTClass, nullptr);

    TQuickTime movie;
    // Init creates the record and returns 1; calling it again keeps the same record.
    EXPECT_EQ(movie.Init(0), 1);
    const MovieRecord* first = movie.myQTClass.get();
    EXPECT_EQ(movie.Init(0), 1);
    EXPECT_EQ(movie.myQTClass.get(), first) << "a second Init changes nothing";
    ASSERT_EQ(movie.LoadMovieToPixmap(path, CreatePixmap(64, 48), 0, 0), 1);
    movie.StartMovie();
    movie.UpdateMovie(0);
    EXPECT_EQ(plat::liveMovieDecoderCount(), 1);
    // CloseMovie returns 0 here as it does on the never-opened player, so its result does not show
    // whether a movie was open. It releases the decoder and streams and clears isQTInit but keeps
    // the record.
    EXPECT_EQ(movie.CloseMovie(), 0);
    EXPECT_EQ(movie.isQTInit, 0);
    EXPECT_NE(movie.myQTClass, nullptr);
    EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
    EXPECT_EQ(plat::liveStreamCount(), 0);
    // After closing, UpdateMovie returns 0 and the movie never reports done.
    EXPECT_EQ(movie.UpdateMovie(0), 0);
    EXPECT_EQ(movie.IsMovieDone(), 0);
    // Loading again starts over with a new record.
    ASSERT_EQ(movie.LoadMovieToPixmap(path, CreatePixmap(64, 48), 0, 0), 1);
    EXPECT_EQ(movie.isQTInit, 1);
    EXPECT_EQ(plat::liveMovieDecoderCount(), 1);
}

TEST_F(PlayerFixture, PlayersThatAreDroppedLeaveNothingBehind) {
    const std::string path = make("drop.mov", {64, 48, 10, 5, 8000, 2});
    const std::string second = make("second.mov", {32, 32, 10, 3, 0, 2});
    // 100 players are dropped at the end of each pass. One pass in three loads a second movie onto
    // the same player, which must replace the first, and another pass in three jumps past the end.
    for (int i = 0; i < 100; ++i) {
        TQuickTime movie;
        ASSERT_EQ(movie.LoadMovieToPixmap(path, CreatePixmap(64, 48), 0, 0), 1);
        movie.StartMovie();
        wait(1);
        movie.UpdateMovie(0);
        if (i % 3 == 0) {
            ASSERT_EQ(movie.LoadMovieToPixmap(second, CreatePixmap(32, 32), 0, 0), 1);
        }
        if (i % 3 == 1) movie.SetMovieTime(40000);
        // However the pass went, exactly one decoder is alive while the player exists.
        EXPECT_EQ(plat::liveMovieDecoderCount(), 1);
    }
    EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
    EXPECT_EQ(plat::liveStreamCount(), 0);
}

TEST_F(PlayerFixture, DebugLinesGoToStandardOutput) {
    const std::string path = make("debug.mov", {64, 48, 10, 2, 0, 2});
    ::testing::internal::CaptureStdout();
    {
        TQuickTime quiet;
        quiet.LoadMovieToPixmap(path, CreatePixmap(64, 48), 0, 0);
        quiet.StartMovie();
        quiet.CloseMovie();
    }
    // With debug off, nothing is printed, even for a full load, start and close.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ::testing::internal::CaptureStdout();
    {
        TQuickTime loud;
        loud.debug = 1;
        loud.LoadMovieToPixmap(path, CreatePixmap(64, 48), 0, 0);
        loud.OpenMovie(dir.path() + "missing.mov", 0, 0);
        loud.StartMovie();
        loud.StopMovie();
        loud.CloseMovie();
    }
    // Each step prints one line in call order; the OpenMovie of a missing file adds its own
    // newmovie line with its failure code.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "INIT ok\nnewmovie: 0\nGworld: 0\nsetGW: 0\ncontroller: 0\nhints ok\nsetactivem: 1\n"
              "newmovie: -43\nstartmovie ok\nstopmovie ok\nCloseMovie ok\n");
}

TEST(MovieModule, SmallFunctions) {
    // Calling it again still returns 0.
    EXPECT_EQ(InitMovieModule(), 0);
    EXPECT_EQ(InitMovieModule(), 0);
    struct Case {
        int in, out;
    };
    // Values from 32768 to 65535 lose 65536, so 65535 becomes -1; 65536 and negative values pass
    // unchanged.
    for (Case c : {Case{32767, 32767}, Case{32768, -32768}, Case{65535, -1}, Case{65536, 65536}, Case{-5, -5},
                   Case{0, 0}})
        EXPECT_EQ(UintToInt(c.in), c.out) << c.in;

    struct Volume {
        float in;
        int stored;
    };
    MovieRecord record;
    // The volume is truncated toward zero and wrapped into 16 bits: 256.9 becomes 256, 70000
    // becomes 4464 and 32768 becomes -32768. 1e30 is expected to store 0.
    for (Volume v : {Volume{256.9f, 256}, Volume{-1.5f, -1}, Volume{0.0f, 0}, Volume{70000.0f, 70000 - 65536},
                     Volume{32768.0f, -32768}, Volume{1e30f, 0}}) {
        movx_SetMovieVolume(&record, v.in);
        EXPECT_EQ(record.volume, v.stored) << v.in;
    }
    // A zero width yields no pixmap. The pitch is width * 3 rounded up to a multiple of 4: 2880 is
    // already one, and 3 becomes 4.
    EXPECT_EQ(CreatePixmap(0, 10), nullptr);
    EXPECT_EQ(CreatePixmap(960, 640)->pitch, 2880);
    EXPECT_EQ(CreatePixmap(1, 1)->pitch, 4);
}

namespace {

// The same movie played decoded (frames drawn) and in a run that draws none of its
// frames, each on the headless clock: when it ends, what its header gives, whether the
// libraries decoded anything.
struct PlayedMovie {
    int width = 0, height = 0;
    double duration = 0, frameDuration = 0;
    int sampleRate = 0, channels = 0;
    // Stays -1 if the movie never reports done within the run's tick limit.
    int endTick = -1;
    // Copied from the decoder's undecoded() after playing, so it is true only if nothing was ever
    // decoded.
    bool stayedUndecoded = false;
};

// Brings up its own headless backend with drawOnlyForShots set to `undrawn`, plays one movie, and
// shuts the backend down, so runs do not share state. `skipAtTick` of -1 never matches a tick, so
// nothing is skipped.
PlayedMovie PlayToTheEnd(const std::string& path, bool undrawn, int skipAtTick) {
    plat::headless::Options options;
    options.script = "30000 end\n";
    options.drawOnlyForShots = undrawn;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    plat::createTimer(60);
    PlayedMovie played;
    {
        const PixmapRef pixmap = CreatePixmap(64, 48);
        TQuickTime movie;
        EXPECT_EQ(movie.LoadMovieToPixmap(path, pixmap, 0, 0), 1);
        // Refers to the decoder inside the player's record, so it is used only while `movie` is
        // alive.
        const plat::MovieDecoder& d = *movie.myQTClass->movie;
        // The facts are taken right after the load, before any playing, so an undrawn run reports
        // what the header alone gave.
        played = {d.width(), d.height(), d.duration(), d.frameDuration(), d.sampleRate(), d.channels()};
        movie.StartMovie();
        // Stops after one minute of ticks (3600) or on the first tick the movie reports done.
        for (int tick = 0; tick < 60 * 60 && played.endTick < 0; ++tick) {
            // Jumps to 50 units, one twelfth of a second, before the end, so the ending tick can
            // be compared after a skip.
            if (tick == skipAtTick) movie.SetMovieTime(std::int32_t(d.duration() * kMovieTimeScale) - 50);
            plat::waitTimer();
            movie.UpdateMovie(0);
            if (movie.IsMovieDone()) played.endTick = tick;
        }
        // Read before the player goes out of scope and takes the decoder with it.
        played.stayedUndecoded = d.undecoded();
    }
    // Leftovers are checked after the player is gone but before shutdown.
    EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
    EXPECT_EQ(plat::liveStreamCount(), 0);
    plat::shutdown();
    return played;
}

}  // namespace

// A run that draws nothing never decodes a movie whose header states its facts: the
// header gives what the libraries give, and the movie ends on the same tick, played
// through or skipped to near its end. A header that leaves facts out (Matroska's is not
// read) still plays decoded.
TEST(UndrawnMovies, PlayFromTheirHeaderAndEndOnTheDecodedTick) {
    TempFolder dir;
    struct Case {
        const char* what;
        std::string path;
        bool fromTheHeader;
        int skipAtTick;
    };
    std::vector<Case> cases;
    const std::pair<const char*, Shape> shapes[] = {
        {"picture only", {64, 48, 10, 12, 0, 2}},
        {"stereo sound", {64, 48, 24, 30, 44100, 2}},
        {"mono sound, odd rate", {96, 64, 25, 20, 22050, 1}},
        {"compressed sound", {64, 48, 10, 20, 44100, 2, true}},
    };
    // Every generated .mov is expected to play from its header alone when undrawn.
    for (const auto& [what, shape] : shapes) {
        const std::string path = dir.path() + what + std::string(".mov");
        ASSERT_TRUE(movie_fixture::writeMovie(path, shape));
        cases.push_back({what, path, true, -1});
    }
    cases.push_back({"the game's intro", testing_support::dataFolder() + "intro.mov", true, -1});
    // The same intro, skipped near its end at tick 20.
    cases.push_back({"the game's intro, skipped", testing_support::dataFolder() + "intro.mov", true, 20});
    const std::string mkv = dir.path() + "header.mkv";
    ASSERT_TRUE(movie_fixture::writeMovie(mkv, {64, 48, 10, 12, 8000, 1}));
    // The Matroska header is not read, so even an undrawn run must decode this file.
    cases.push_back({"Matroska", mkv, false, -1});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayedMovie decoded = PlayToTheEnd(c.path, false, c.skipAtTick);
        const PlayedMovie undrawn = PlayToTheEnd(c.path, true, c.skipAtTick);
        // A run that draws must always decode.
        EXPECT_FALSE(decoded.stayedUndecoded);
        EXPECT_EQ(undrawn.stayedUndecoded, c.fromTheHeader);
        EXPECT_EQ(undrawn.width, decoded.width);
        EXPECT_EQ(undrawn.height, decoded.height);
        // Doubles are compared exactly, so the header must give the very same values the libraries
        // give.
        EXPECT_EQ(undrawn.duration, decoded.duration);
        EXPECT_EQ(undrawn.frameDuration, decoded.frameDuration);
        EXPECT_EQ(undrawn.sampleRate, decoded.sampleRate);
        EXPECT_EQ(undrawn.channels, decoded.channels);
        EXPECT_GE(decoded.endTick, 0);
        // Both runs must reach done on the same tick.
        EXPECT_EQ(undrawn.endTick, decoded.endTick);
    }
}

// What only the libraries could tell apart is left to them: a copy of a movie whose
// header comes after its pictures, cut off, and one whose header was cut off.
TEST(UndrawnMovies, ACutOffFileIsNotTakenAtItsHeadersWord) {
    TempFolder dir;
    const std::string whole = dir.path() + "whole.mov";
    ASSERT_TRUE(movie_fixture::writeMovie(whole, {64, 48, 10, 40, 8000, 1}));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::readWholeFile(whole, bytes));
    plat::headless::Options options;
    // No timer is created; only opening the decoder is checked.
    options.drawOnlyForShots = true;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    // Keeps all but the last byte, then half the file.
    for (const std::size_t keep : {bytes.size() - 1, bytes.size() / 2}) {
        SCOPED_TRACE(keep);
        const std::string cut = dir.path() + "cut.mov";
        ASSERT_TRUE(plat::writeFileAtomic(cut, bytes.data(), keep));
        plat::MovieDecoder d;
        // Opening may fail on a cut file; when it succeeds, the decoder must have used the
        // libraries rather than the header.
        if (d.open(cut)) {
            EXPECT_FALSE(d.undecoded());
        }
    }
    plat::MovieDecoder d;
    ASSERT_TRUE(d.open(whole));
    // The uncut file, under the same options, is taken from its header alone.
    EXPECT_TRUE(d.undecoded()) << "the whole file is";
    d.close();
    plat::shutdown();
}

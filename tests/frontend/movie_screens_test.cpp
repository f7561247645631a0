/*
 * Tests the intro, credits and tutorial movie screens in a headless run. Each case writes a small
 * generated movie into a scratch data folder and scripts input by tick. It starts a 60-tick timer
 * and a display, and runs the screen inside run, which catches plat::ProgramEnded and captures
 * standard output. After each body, run requires that no movie decoder, stream or new image is
 * still alive, so a screen must free what it opened whether it plays through, is skipped or ends
 * the program. Tick counts bound how long a screen ran, and scripted screenshots are read back
 * through FitMovie to check colours at movie coordinates.
 */
#include <gtest/gtest.h>
#include "app/startup.h"
#include "frontend/credits.h"
#include "frontend/intro.h"
#include "frontend/movie_screen.h"
#include "frontend/tutorial.h"
#include "movie/quicktime.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/movie_decoder.h"
#include "platform/png_codec.h"
#include "platform/timer.h"
#include "shell/embedded_fonts.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/options.h"
#include "state/progress.h"
#include "support/movie_fixture.h"
#include "support/test_support.h"

#include <algorithm>
#include <cstdio>
#include <functional>


using movie_fixture::Rgb;
using movie_fixture::Shape;
using testing_support::TempFolder;

namespace {

// Two seconds, 20 pictures, with sound: long enough that a skip shows.
const Shape kMovie{96, 64, 10, 20, 8000, 2};
// Two seconds of movie at the 60-tick timer that start creates.
constexpr int kMovieTicks = 120;

struct ScreenRun {
    bool ended = false;   // the program was ended (ProgramEnded)
    int code = 0;
    std::int64_t ticks = 0;
    std::string out;      // standard output
    // Stays -1 unless the program ended, when it holds the decoders still alive at that moment.
    int decodersAtEnd = -1;
};

class MovieScreens : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder shots;
    TempFolder user;   // the credits save the completion; never into the working folder
    std::string userBefore;
    // Images alive before the screen runs, so run can require the same count afterwards.
    int imagesBefore = 0;

    void SetUp() override {
        // Kept so TearDown can restore the global after the test.
        userBefore = appSupport;
        appSupport = user.path();
    }

    void movie(const std::string& name) { ASSERT_TRUE(movie_fixture::writeMovie(data.path() + name, kMovie)); }

    // Starts a headless run with this input script, ready for a screen.
    void start(const std::string& script, int windowWidth = 960) {
        plat::headless::Options options;
        // Every script ends with an end line at tick 5000, far past any case's expected ticks.
        options.script = script + "5000 end\n";
        options.shotFolder = shots.path();
        plat::headless::configure(options);
        plat::init(plat::Backend::Headless);
        plat::createTimer(60);
        plat::openDisplay({windowWidth, 600, false, false});
        // The display window and the canvas differ in size (window 600 high, canvas 640), so shots
        // must be scaled back to canvas points.
        plat::setCanvas(960, 640);
        appData = data.path();
        // The screen starts at the title screen so tests can see where a screen leaves it.
        screen = kScreenTitles;
        imagesBefore = plat::liveImageCount();
    }

    ScreenRun run(const std::function<void()>& body) {
        ScreenRun r;
        ::testing::internal::CaptureStdout();
        try {
            body();
        } catch (const plat::ProgramEnded& ended) {
            r.ended = true;
            r.code = ended.code;
            r.decodersAtEnd = plat::liveMovieDecoderCount();
        }
        // Output written with stdio may still sit in the buffer; flushing first makes the captured
        // text complete.
        std::fflush(stdout);
        r.out = ::testing::internal::GetCapturedStdout();
        r.ticks = plat::tickCount();
        EXPECT_EQ(plat::liveMovieDecoderCount(), 0);
        EXPECT_EQ(plat::liveStreamCount(), 0);
        EXPECT_EQ(plat::liveImageCount(), imagesBefore);
        return r;
    }

    void TearDown() override {
        plat::shutdown();
        appSupport = userBefore;
    }

    // The colour of a screenshot at canvas point (x, y).
    Rgb shotColour(const std::string& name, int x, int y) {
        const std::string path = shots.path() + name + ".png";
        plat::RgbaPixels shot;
        bool hasAlpha = false;
        if (!plat::readPng(path, shot, hasAlpha)) {
            ADD_FAILURE() << "no screenshot " << path;
            return {-1, -1, -1};
        }
        // Movie coordinates to window pixels, through the canvas the movie is shown on.
        const MovieView view = FitMovie();
        // For example, a 600-pixel-high shot of a 640-high canvas gives a scale of 0.9375, applied
        // to the point after adding the movie's offset on the canvas.
        const float scale = float(shot.height) / float(view.canvasHeight);
        const std::uint8_t* p =
            &shot.bytes[(std::size_t(int((y + view.y) * scale)) * shot.width + std::size_t(int((x + view.x) * scale))) * 4];
        return {p[0], p[1], p[2]};
    }
};

}  // namespace

TEST_F(MovieScreens, IntroPlaysThroughOrIsSkippedOrQuit) {
    struct Case {
        const char* what;
        std::string script;
        bool ended;        // the program ends (through the exit screen)
        int minTicks, maxTicks;
    };
    // Playing through takes about kMovieTicks. A skip at tick 30 ends by 32, and a quit at tick 30
    // ends only when Esc closes the exit screen at 45.
    const Case cases[] = {
        {"plays through", "", false, kMovieTicks - 2, kMovieTicks + 3},
        {"Esc skips", "30 press Escape\n", false, 30, 32},
        {"Return skips", "30 press Return\n", false, 30, 32},
        {"a click skips", "30 mouse 1 down\n", false, 30, 32},
        {"Space does not", "30 press Space\n", false, kMovieTicks - 2, kMovieTicks + 3},
        // Quitting opens the exit screen, which takes Esc once it has settled (10 ticks).
        {"the quit request quits", "30 quit\n45 press Escape\n", true, 45, 46},
        {"Super+Q quits", "30 down LSuper\n30 down Q\n45 press Escape\n", true, 45, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        movie("intro.mov");
        start(c.script);
        const ScreenRun r = run(Intro);
        EXPECT_EQ(r.ended, c.ended);
        if (r.ended) {
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.decodersAtEnd, 0) << "the movie is closed before the exit screen";
        }
        EXPECT_GE(r.ticks, c.minTicks);
        EXPECT_LE(r.ticks, c.maxTicks);
        EXPECT_EQ(r.out, "");
        // start initialises the platform anew for every case, so each case has to shut it down.
        plat::shutdown();
    }
}

TEST_F(MovieScreens, IntroShowsItsPicturesOnTheCanvas) {
    movie("intro.mov");
    // Shots are taken at ticks 3 and 63, and Esc at 90 ends the movie early.
    start("3 shot early\n63 shot middle\n90 press Escape\n");
    const ScreenRun r = run(Intro);
    EXPECT_FALSE(r.ended);
    EXPECT_LE(r.ticks, 92);
    // The block in the top-left corner is white in every picture; the rest is the
    // picture's colour, and the canvas beyond the movie's box is black.
    EXPECT_TRUE(movie_fixture::near(shotColour("early", 10, 10), {255, 255, 255}));
    // The fixture's pictures cycle through colour indices in eights, so picture 0 has index 0.
    EXPECT_EQ(movie_fixture::colourIndex(shotColour("early", 80, 56)), 0);
    const int middle = movie_fixture::colourIndex(shotColour("middle", 80, 56));
    EXPECT_TRUE(middle == 9 % 8 || middle == 10 % 8) << middle;   // a second in: picture 9 or 10
    // The point (500, 400) lies far outside the 96 by 64 movie, on the canvas beyond it.
    EXPECT_TRUE(movie_fixture::near(shotColour("middle", 500, 400), {0, 0, 0}));
}

TEST_F(MovieScreens, IntroMissingSaysErrorAndEnds) {
    // No intro.mov is written, so the screen prints "error" and ends the program with code 1.
    start("");
    const ScreenRun r = run(Intro);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "error\n");
}

TEST_F(MovieScreens, CreditsMarkTheCareerCompletedAndCannotBeCut) {
    movie("end.mov");
    completed = 0;
    // Escape, a click and a quit are all scripted while the credits play, yet the credits run to
    // their end.
    start("10 press Escape\n20 mouse 1 down\n30 quit\n");
    // Set to a screen other than the titles, so the check below shows the credits moved it.
    screen = 17;
    const ScreenRun r = run(Credits);
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(screen, kScreenTitles);
    EXPECT_GE(r.ticks, kMovieTicks - 2);
    EXPECT_TRUE(plat::quitRequested()) << "the quit request waits for the title menu";
}

// Even without the movie, completed is set before the program ends.
TEST_F(MovieScreens, CreditsMissingSaysErrorAfterSavingTheCompletion) {
    completed = 0;
    start("");
    const ScreenRun r = run(Credits);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "error\n");
    EXPECT_EQ(completed, 1);
}

TEST_F(MovieScreens, TutorialSkipsAndUsesUpTheQuitRequest) {
    struct Case {
        const char* what;
        std::string script;
        int minTicks, maxTicks;
        // The one timer wait takes up tick 1, so an Esc scripted for tick 1 is seen and the
        // tutorial ends at tick 2.
        bool waitFirst;   // the options screen takes one tick before it starts the tutorial
    };
    const Case cases[] = {
        {"plays through", "", kMovieTicks - 2, kMovieTicks + 3, false},
        {"Esc skips", "30 press Escape\n", 30, 32, false},
        {"a click skips", "30 mouse 1 down\n", 30, 32, false},
        {"the quit request skips", "30 quit\n", 30, 32, false},
        {"Super+Q skips", "30 down RSuper\n30 down Q\n", 30, 32, false},
        {"Return does not", "30 press Return\n", kMovieTicks - 2, kMovieTicks + 3, false},
        {"an Esc from before counts", "1 press Escape\n", 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        movie("tutorial.mov");
        start(c.script);
        int result = -1;
        const ScreenRun r = run([&] {
            if (c.waitFirst) plat::waitTimer();
            result = Reset_WDL();
        });
        EXPECT_FALSE(r.ended);
        EXPECT_EQ(result, 0);
        EXPECT_GE(r.ticks, c.minTicks);
        EXPECT_LE(r.ticks, c.maxTicks);
        // A quit request that skipped the tutorial is used up, not left pending for the title
        // menu.
        EXPECT_FALSE(plat::quitRequested());
        EXPECT_EQ(screen, kScreenTitles);
        plat::shutdown();
    }
}

TEST_F(MovieScreens, TutorialMissingReturnsToTheOptionsWithAMessage) {
    struct Case {
        const char* what;
        std::string script;
        int minTicks, maxTicks;
    };
    // Without the movie, the message stays until Esc at 40 or goes by itself after five seconds of
    // 60 ticks.
    const Case cases[] = {
        {"Esc takes the message away", "40 press Escape\n", 40, 42},
        {"the message goes by itself", "", 5 * 60 - 1, 5 * 60 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.script);
        int result = -1;
        const ScreenRun r = run([&] { result = Reset_WDL(); });
        EXPECT_FALSE(r.ended) << "the game goes on";
        EXPECT_EQ(result, 0);
        EXPECT_EQ(r.out, "error\n");
        EXPECT_GE(r.ticks, c.minTicks);
        EXPECT_LE(r.ticks, c.maxTicks);
        plat::shutdown();
    }
}

// The message stands in the middle of the window, in the narrow window as in the wide.
TEST_F(MovieScreens, TheTutorialsMissingMessageIsCentredOnTheWindow) {
    struct Case {
        const char* what;
        int mode, width;
    };
    // optFullscreen is a shared option, restored after the loop.
    const int modeBefore = optFullscreen;
    for (const Case& c : {Case{"the 800 by 600 window", 0, 800}, Case{"the wide window", 2, 960}}) {
        SCOPED_TRACE(c.what);
        optFullscreen = c.mode;
        start("20 shot message\n40 press Escape\n", c.width);
        // Fonts are loaded after start so the message can be drawn in this run.
        RegisterFonts();
        LoadFonts();
        run([] { Reset_WDL(); });
        plat::RgbaPixels shot;
        bool hasAlpha = false;
        ASSERT_TRUE(plat::readPng(shots.path() + "message.png", shot, hasAlpha));
        // The white line's ink, in the rows of the window it is written on.
        int left = shot.width, right = -1;
        // Near-white pixels in rows 240 to 299 of the shot are taken as the message's ink, and
        // their leftmost and rightmost columns are kept.
        for (int y = 240; y < 300; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const std::uint8_t* p = &shot.bytes[(std::size_t(y) * shot.width + std::size_t(x)) * 4];
                if (p[0] > 230 && p[1] > 230 && p[2] > 230) left = std::min(left, x), right = std::max(right, x);
            }
        ASSERT_GE(right, 0) << "no message";
        // The midpoint of the ink must lie within 2 pixels of the window's centre, 400 or 480.
        EXPECT_NEAR((left + right) / 2.0, c.width / 2.0, 2.0);
        plat::shutdown();
    }
    optFullscreen = modeBefore;
}

TEST_F(MovieScreens, AMovieThatNeverReportsItsEndStillEnds) {
    struct NeverDone : TQuickTime {
        // The player never reports its end, so PlayMovieScreen has to end the movie by time alone.
        int IsMovieDone() override { return 0; }
    };
    movie("stuck.mov");
    start("");
    NeverDone player;
    MovieScreenEnd end = MovieScreenEnd::Quit;
    const ScreenRun r = run([&] { end = PlayMovieScreen(player, "stuck.mov", nullptr); });
    // Ending by time still counts as Played, not as a quit.
    EXPECT_EQ(end, MovieScreenEnd::Played);
    // Its two seconds, and two more of grace.
    EXPECT_GE(r.ticks, 4 * 60);
    EXPECT_LE(r.ticks, 4 * 60 + 3);
}

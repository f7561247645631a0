/*
 * Checks the headless mode, where a text script drives input by tick instead of a person.
 * checkScript accepts a script or rejects it with a message naming the line and the word written
 * out. A HeadlessSession installs a script. Each waitTimer then moves the clock one tick and
 * applies that tick's events. Waiting past the script's last tick, or past the tick limit, ends
 * the program by throwing ProgramEnded with an exit code. Screenshots are saved as PNG files after
 * the next flip, and the clock's milliseconds start from the seed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/png_codec.h"
#include "platform/timer.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

TEST(HeadlessScript, ParserAcceptsGoodScriptsAndSaysWhereBadOnesGoWrong) {
    struct Case {
        const char* script;
        const char* error;   // nullptr: accepted; else a part of the message
    };
    const Case cases[] = {
        {"", nullptr},
        {"# comment only\n\n   \n", nullptr},
        {"0 pad connect\n10 down Left\n+5 up left\n+0 press Return\n20 press 65\n", nullptr},
        {"1 press a\n2 press 0\n3 press F12\n4 press PageDown\n5 down LSuper\n", nullptr},
        {"1 mouse 1 down\n2 mousemove 100.5 -3\n3 axis x -1\n3 axis y 0.25\n4 button 13 up\n", nullptr},
        {"5 quit\n6 shot title-screen_1\n7 end\n", nullptr},
        {"10 down Left\n5 up Left\n", "line 2"},
        {"-1 end\n", "line 1: bad tick"},
        {"x end\n", "bad tick"},
        {"1 jump\n", "unknown command 'jump'"},
        {"1 down\n", "needs more"},
        {"1 down Left Right\n", "too much"},
        {"1 press Hyper\n", "unknown key"},
        {"1 press 256\n", "unknown key"},
        {"1 press F13\n", "unknown key"},
        {"1 mouse 4 down\n", "mouse button"},
        {"1 mouse 1 sideways\n", "down or up"},
        {"1 axis z 0\n", "axis must be"},
        {"1 axis x 1.5\n", "-1..1"},
        {"1 button 0 down\n", "button must be"},
        {"1 pad plug\n", "connect or disconnect"},
        {"1 shot ../escape\n", "screenshot names"},
        {"1 shot a/b\n", "screenshot names"},
        {"# fine\n1 end\n\n2 quit now\n", "line 4"},
    };
    for (const Case& c : cases) {
        std::string message;
        // checkScript only reads the script, and it fills message whether it accepts or refuses.
        const bool ok = plat::headless::checkScript(c.script, message);
        if (!c.error) {
            EXPECT_TRUE(ok) << c.script << " -> " << message;
        } else {
            EXPECT_FALSE(ok) << c.script;
            // A substring match, so the line prefix and the rest of the text are free to vary.
            EXPECT_NE(message.find(c.error), std::string::npos) << c.script << " -> " << message;
        }
    }
}

// A mistyped script's word comes back in the message written out, as a folder's name is on
// standard error: nothing of it reaches the terminal as an escape sequence, a turn of the
// line's direction or a byte that is no UTF-8.
TEST(HeadlessScript, ScriptWordsInAMessageAreWrittenOut) {
    // Each case puts control bytes, direction marks or a non-UTF-8 byte into one word, and expects
    // it back escaped inside quotes.
    const struct {
        const char* what;
        std::string script;
        std::string said;
    } cases[] = {
        {"a tick with an escape sequence", "\x1B[2J5 end\n", "line 1: bad tick '\\x1B[2J5'"},
        {"a tick after a right-to-left mark", "\xE2\x80\x8F" "5 end\n", "bad tick '\\u200F5'"},
        {"a tick of Latin-1", "5\xE9 end\n", "bad tick '5\\xE9'"},
        {"a command", "1 \x1B]0;x\x07 Left\n", "unknown command '\\x1B]0;x\\x07'"},
        {"a key", "1 press \xE2\x80\xAE" "A\n", "unknown key '\\u202EA'"},
        {"a backslash typed", "1 \\e\n", "unknown command '\\\\e'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        EXPECT_FALSE(plat::headless::checkScript(c.script, message));
        // The failure output is passed through escapedText, so a broken message does not print raw
        // bytes to the terminal running the tests.
        EXPECT_NE(message.find(c.said), std::string::npos) << plat::escapedText(message);
        // The game's own words are plain ASCII, and so is every written-out form.
        EXPECT_TRUE(std::all_of(message.begin(), message.end(), [](char b) { return b >= 0x20 && b < 0x7F; }))
            << plat::escapedText(message);
    }
}

namespace {
// Runs waits until the program ends; returns the exit code and fills ticks per wait.
int runToEnd(std::int64_t& ticks) {
    // The session ends the program by throwing ProgramEnded out of waitTimer. At that point ticks
    // still holds the last tickCount read, which is the last tick the program saw. The 100000 cap
    // returns -1, so a session that never ends fails the test instead of hanging.
    try {
        for (;;) {
            plat::waitTimer();
            ticks = plat::tickCount();
            if (ticks > 100000) return -1;
        }
    } catch (const plat::ProgramEnded& ended) {
        return ended.code;
    }
}
}  // namespace

TEST(HeadlessScript, InputArrivesOnItsTick) {
    HeadlessSession session(800, 600,
                            "0 pad connect\n"
                            "2 press Return\n"
                            "3 down LShift\n"
                            "4 up LShift\n"
                            "4 axis x 1\n"
                            "4 button 3 down\n"
                            "5 mousemove 480 320\n"
                            "5 mouse 1 down\n"
                            "6 quit\n"
                            "8 end\n");
    EXPECT_EQ(plat::joyCount(), 1) << "tick 0 applies before the first wait";
    struct Expect {
        int tick;
        bool returnDown, shiftDown;
        int returnHits;
    };
    // Return is pressed at tick 2, so it is down and hit once only on that tick, and by tick 3 it
    // is up with no hits. LShift goes down at tick 3 and up at tick 4.
    for (Expect e : {Expect{1, false, false, 0}, Expect{2, true, false, 1}, Expect{3, false, true, 0},
                     Expect{4, false, false, 0}}) {
        EXPECT_EQ(plat::waitTimer(), 1);
        EXPECT_EQ(plat::tickCount(), e.tick);
        EXPECT_EQ(plat::keyDown(plat::vk::Return), e.returnDown) << "tick " << e.tick;
        EXPECT_EQ(plat::keyDown(plat::vk::LShift), e.shiftDown) << "tick " << e.tick;
        EXPECT_EQ(plat::keyHit(plat::vk::Return), e.returnHits) << "tick " << e.tick;
    }
    EXPECT_EQ(plat::joyX(), 1.0f);
    EXPECT_TRUE(plat::joyDown(3));
    // Reading a hit uses it up: the first joyHit(3) returns 1 and the second returns 0.
    EXPECT_EQ(plat::joyHit(3), 1);
    EXPECT_EQ(plat::joyHit(3), 0);
    // The canvas is resized before tick 5, yet the mouse reads back the scripted 480,320
    // unchanged.
    plat::setCanvas(960, 640);
    plat::waitTimer();   // 5
    EXPECT_NEAR(plat::mouseX(), 480.0f, 0.01f);
    EXPECT_NEAR(plat::mouseY(), 320.0f, 0.01f);
    EXPECT_TRUE(plat::mouseDown(1));
    EXPECT_EQ(plat::mouseHit(1), 1);
    EXPECT_FALSE(plat::quitRequested());
    plat::waitTimer();   // 6
    EXPECT_TRUE(plat::quitRequested());
    EXPECT_FALSE(plat::quitRequested()) << "the first test that sees the request takes it";
    std::int64_t ticks = 0;
    EXPECT_EQ(runToEnd(ticks), 0);
    // "8 end" gives exit code 0.
    EXPECT_EQ(ticks, 7) << "ended by the wait that delivered tick 8";
}

TEST(HeadlessScript, ProgramEndsWhenTheScriptRunsOutOrAtTheTickLimit) {
    struct Case {
        const char* script;
        std::int64_t maxTicks;
        int code;
        std::int64_t lastTickSeen;
    };
    // An empty script ends on the first wait, with tick 0 seen. "3 press A" ends after tick 3.
    // "+2" twice gives ticks 2 and 4. "50 end" with maxTicks 10 stops after tick 10 with
    // kTickLimitExit.
    for (Case c : {Case{"", 1000, 0, 0}, Case{"3 press A\n", 1000, 0, 3}, Case{"+2 down A\n+2 up A\n", 1000, 0, 4},
                   Case{"50 end\n", 10, plat::headless::kTickLimitExit, 10}}) {
        plat::headless::Options options;
        options.maxTicks = c.maxTicks;
        HeadlessSession session(800, 600, c.script, options);
        std::int64_t ticks = 0;
        EXPECT_EQ(runToEnd(ticks), c.code) << c.script;
        EXPECT_EQ(ticks, c.lastTickSeen) << c.script;
    }
}

TEST(HeadlessScript, ShotsAreTakenAfterTheNextFlip) {
    TempFolder dir;
    plat::headless::Options options;
    options.shotFolder = dir.path();
    HeadlessSession session(320, 200, "2 shot second\n", options);
    int code = -1;
    try {
        for (int frame = 0;; ++frame) {
            plat::waitTimer();
            // Frame 0 follows the wait for tick 1 and is cleared with red 0. Frame 1 follows the
            // wait for tick 2 and is cleared with red 40, so the "2 shot" must capture red 40.
            plat::setClearColor(frame * 40, 0, 0);
            plat::cls();
            plat::flip();
        }
    } catch (const plat::ProgramEnded& ended) {
        code = ended.code;
    }
    EXPECT_EQ(code, 0);
    std::vector<std::uint8_t> file;
    ASSERT_TRUE(plat::readWholeFile(dir.path() + "second.png", file));
    // Only the one named shot is written, and nothing else lands in shotFolder.
    EXPECT_EQ(plat::listFolder(dir.path()), std::vector<std::string>{"second.png"});
    plat::RgbaPixels shot;
    bool alpha = false;
    ASSERT_TRUE(plat::decodePng(file.data(), file.size(), shot, alpha));
    EXPECT_EQ(shot.width, 320);
    // bytes holds RGBA, so bytes[0] is the red of the first pixel.
    EXPECT_EQ(shot.bytes[0], 40) << "the frame drawn after the wait that delivered tick 2";
}

// The start-up benchmark's mark: called once, when the next frame is out and readable,
// and not again for the frames after it.
TEST(HeadlessScript, AfterNextFrameRunsOnceWithThatFrameShown) {
    HeadlessSession session(320, 200);
    std::vector<int> seen;   // the red of the shown frame, each time it ran
    plat::setClearColor(10, 0, 0);
    plat::cls();
    plat::flip();
    // The callback is registered after the red-10 frame is flipped, so it should fire at the
    // red-20 flip and never at the red-30 one.
    plat::headless::afterNextFrame([&] {
        int w = 0, h = 0;
        const std::vector<std::uint32_t> frame = plat::readFrame(w, h);
        // The red of a pixel sits in bits 16 to 23 of each packed value. An empty frame is
        // recorded as -1, so it cannot match 20.
        seen.push_back(frame.empty() ? -1 : int(frame[0] >> 16 & 0xFF));
    });
    EXPECT_TRUE(seen.empty()) << "nothing before the next frame";
    for (int red : {20, 30}) {
        plat::setClearColor(red, 0, 0);
        plat::cls();
        plat::flip();
    }
    EXPECT_EQ(seen, std::vector<int>{20});
}

TEST(HeadlessClock, OneTickPerWaitAndMillisecondsFromTheSeed) {
    plat::headless::Options options;
    // The seed sets the first millisecs reading. 30 waits at 60 ticks per second add 500 ms,
    // giving 5500.
    options.seed = 5000;
    HeadlessSession session(800, 600, "600 end\n", options);
    plat::createTimer(60);
    EXPECT_EQ(plat::millisecs(), 5000u);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(plat::waitTimer(), 1);
    EXPECT_EQ(plat::tickCount(), 30);
    EXPECT_EQ(plat::millisecs(), 5500u);
}

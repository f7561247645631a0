#include <gtest/gtest.h>

#include <functional>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "platform/timer.h"
#include "support/test_support.h"
#include "support/headless_session.h"

using testing_support::HeadlessSession;
namespace detail = plat::detail;

namespace {
void tap(int vk) {
    detail::keyEvent(vk, true);
    detail::keyEvent(vk, false);
}
}  // namespace

TEST(Keys, HitsCountPressesUntilAsked) {
    HeadlessSession session;
    tap('A');
    tap('A');
    tap('A');
    detail::keyEvent('B', true);
    detail::keyEvent('B', true);   // no release between: still one press
    EXPECT_EQ(plat::keyHit('A'), 3);
    EXPECT_EQ(plat::keyHit('A'), 0) << "asking clears";
    EXPECT_EQ(plat::keyHit('B'), 1);
    EXPECT_TRUE(plat::keyDown('B'));
    for (int code : {0, -1, 256, 1 << 20}) {
        detail::keyEvent(code, true);
        EXPECT_FALSE(plat::keyDown(code)) << code;
        EXPECT_EQ(plat::keyHit(code), 0) << code;
    }
}

TEST(Keys, FlushAndReopenForgetEverything) {
    HeadlessSession session;
    detail::keyEvent('C', true);
    tap('D');
    detail::mouseButtonEvent(1, true);
    plat::flushKeys();
    EXPECT_FALSE(plat::keyDown('C'));
    EXPECT_EQ(plat::keyHit('D'), 0);
    EXPECT_FALSE(plat::mouseDown(1));
    EXPECT_EQ(plat::mouseHit(1), 0);

    detail::keyEvent('C', true);
    tap('D');
    ASSERT_TRUE(plat::openDisplay(plat::DisplayRequest{960, 600, false, false}));
    EXPECT_FALSE(plat::keyDown('C'));
    EXPECT_EQ(plat::keyHit('D'), 0);
}

TEST(Keys, CommandQIsAQuitRequest) {
    HeadlessSession session;
    struct Case {
        int modifier;
        bool quits;
    };
    for (Case c : {Case{plat::vk::LCtrl, true}, Case{plat::vk::RCtrl, true}, Case{plat::vk::LSuper, true},
                   Case{plat::vk::RSuper, true}, Case{plat::vk::LAlt, false}, Case{plat::vk::LShift, false},
                   Case{0, false}}) {
        plat::flushKeys();
        plat::quitRequested();
        detail::keyEvent(c.modifier, true);
        tap('Q');
        EXPECT_EQ(plat::quitRequested(), c.quits) << c.modifier;
        EXPECT_FALSE(plat::quitRequested()) << "taken by the first test";
        detail::keyEvent(c.modifier, false);
    }
}

TEST(Pads, HotPlugButtonsAndDpad) {
    HeadlessSession session;
    EXPECT_EQ(plat::joyCount(), 0);
    EXPECT_EQ(plat::joyX(), 0.0f);
    EXPECT_FALSE(plat::joyDown(1));
    const int first = detail::padConnect();
    const int second = detail::padConnect();
    EXPECT_EQ(plat::joyCount(), 2);
    detail::padAxis(second, 0, -1.0f);
    detail::padButton(first, 1, true);
    detail::padButton(first, 1, false);
    detail::padButton(first, 1, true);
    EXPECT_EQ(plat::joyX(1), -1.0f);
    EXPECT_EQ(plat::joyX(0), 0.0f);
    EXPECT_EQ(plat::joyHit(1, 0), 2);
    EXPECT_TRUE(plat::joyDown(1, 0));
    for (int bad : {0, 14, -1}) EXPECT_FALSE(plat::joyDown(bad, 0)) << bad;
    detail::padDpad(first, 0, -1);
    EXPECT_EQ(plat::joyY(0), -1.0f) << "the D-pad reads as the axis";
    detail::padDisconnect(first);
    EXPECT_EQ(plat::joyCount(), 1);
    EXPECT_EQ(plat::joyX(0), -1.0f) << "the other pad moves up";
    EXPECT_EQ(plat::joyX(5), 0.0f);
}

namespace {
// A key, a mouse button and a pad button: each is pressed and let go by its events and
// read by its own question.
struct Pressable {
    const char* name;
    std::function<void(bool)> event;
    std::function<bool()> down;
};
const Pressable kPressables[] = {
    {"a key", [](bool down) { detail::keyEvent('K', down); }, [] { return plat::keyDown('K'); }},
    {"a mouse button", [](bool down) { detail::mouseButtonEvent(1, down); }, [] { return plat::mouseDown(1); }},
    {"a pad button", [](bool down) { detail::padButton(0, 2, down); }, [] { return plat::joyDown(2); }},
};

// Pressed and let go again after a frame has begun, before the next.
void TapAfterAFrame(const Pressable& p) {
    plat::waitTimer();
    p.event(true);
    p.event(false);
}
}  // namespace

// In a window the frames read the input as it stands when they begin; a press that comes
// and goes between two of them (quicker than a frame, or while a busy machine keeps the
// game from its next frame) is read as down by the frame after it, and only by that one.
// A press a frame has read is let go at once.
TEST(Presses, OneThatNoFrameReadCountsInTheNextFrameAlone) {
    const auto where = testing_support::runWithAWindow("test_platform", "Presses.OneThatNoFrameRead*");
    if (where == testing_support::WindowRun::Elsewhere) return;
    plat::init(plat::Backend::Window);
    plat::createTimer(60);
    detail::padConnect();
    for (const Pressable& p : kPressables) {
        SCOPED_TRACE(p.name);
        TapAfterAFrame(p);
        plat::waitTimer();
        EXPECT_TRUE(p.down()) << "the frame after the press";
        EXPECT_TRUE(p.down()) << "read again in that frame";
        plat::waitTimer();
        EXPECT_FALSE(p.down()) << "the frame after that";

        p.event(true);
        plat::waitTimer();
        EXPECT_TRUE(p.down());
        p.event(false);
        EXPECT_FALSE(p.down()) << "a press the frame read is let go at once";
    }
    plat::shutdown();
}

// Headless, the script's keys change between ticks, and a press let go on its own tick is
// no press, as ever: the same script plays the same game.
TEST(Presses, HeadlessOneLetGoOnItsOwnTickIsNone) {
    HeadlessSession session(800, 600, "1000 end\n");
    detail::padConnect();
    for (const Pressable& p : kPressables) {
        SCOPED_TRACE(p.name);
        TapAfterAFrame(p);
        EXPECT_FALSE(p.down());
        plat::waitTimer();
        EXPECT_FALSE(p.down());
    }
}

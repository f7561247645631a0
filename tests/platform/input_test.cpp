#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/layers.h"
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

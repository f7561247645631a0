// Outlined text: the outline one pixel round the body, and the pen it leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"
#include "panel_texts.h"

using namespace testing_support;

namespace {

// The box of pixels that differ from the background.
struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Ink inkOf(const Frame& f) {
    Ink ink;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (!near(f.at(x, y), Rgb{20, 30, 60}, 0)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

}  // namespace

TEST(Outline, OnePixelAllRoundInTheOutlineColour) {
    HeadlessSession session(650, 410);
    loadGameFonts();
    setfont(font2);
    const Frame plain = frameOf([] {
        color(255, 255, 0);
        text(300, 200, "Body Slam", 1, 1);
    });
    const Frame outlined = frameOf([] { Outline("Body Slam", 300, 200, 255, 255, 0, 255, 255, 0); });
    const Ink a = inkOf(plain), b = inkOf(outlined);
    ASSERT_GT(a.right, a.left);
    EXPECT_EQ(b.left, a.left - 1);
    EXPECT_EQ(b.right, a.right + 1);
    EXPECT_EQ(b.top, a.top - 1);
    EXPECT_EQ(b.bottom, a.bottom + 1);
    // The font is left as it was and the pen keeps the body's colour.
    EXPECT_EQ(plat::currentFont(), font2);
    Outline("Body Slam", 300, 200, 0, 0, 0, 255, 255, 0);
    EXPECT_EQ(colorred(), 255);
    EXPECT_EQ(colorgreen(), 255);
    EXPECT_EQ(colorblue(), 0);
    // The body is drawn last, over its outline.
    const Frame twoTone = frameOf([] { Outline("Body Slam", 300, 200, 0, 0, 255, 255, 0, 0); });
    const Frame body = frameOf([] {
        color(255, 0, 0);
        text(300, 200, "Body Slam", 1, 1);
    });
    int bodyPixels = 0, kept = 0;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x)
            if (near(body.at(x, y), Rgb{255, 0, 0}, 0)) {
                ++bodyPixels;
                kept += near(twoTone.at(x, y), Rgb{255, 0, 0}, 0);
            }
    EXPECT_GT(bodyPixels, 50);
    EXPECT_EQ(kept, bodyPixels);
}

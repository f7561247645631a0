// The quit prompt: its box follows the ring centre, its two lines in their colours.
#include <gtest/gtest.h>

#include <string>

#include "match/draw/camera.h"
#include "match/draw/quit_prompt.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/match_state.h"
#include "panel_texts.h"

using namespace testing_support;

TEST(QuitPrompt, BoxAndLinesAroundTheRingCentre) {
    struct Case {
        float cam;
        int left, right;   // the least the box's red frame spans
    };
    // The box grows with the ring centre: it is wider in the wide modes. It grows further
    // when the question is wider than that, so the question never spills out of it.
    const Case cases[] = {{271, 53, 434}, {325, 107, 542}};
    HeadlessSession session(650, 410);
    loadGameFonts();
    const Rgb red{255, 0, 0}, black{0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE("cam " + std::to_string(c.cam));
        RestCamera(c.cam, 410, true);
        // A camera panned after a wrestler leaves the box where it is.
        cam = c.cam + 300;
        const Frame drawn = frameOf(ShowQuit);
        EXPECT_EQ(plat::currentFont(), font2);
        EXPECT_EQ(colorred() + colorgreen() + colorblue(), 3 * 255);

        // The frame's sides, found on a row between the two lines.
        int left = -1, right = -1;
        for (int x = 0; x < drawn.width; ++x) {
            if (!near(drawn.at(x, 190), red, 0)) continue;
            if (left < 0) left = x;
            right = x;
        }
        ASSERT_GE(left, 0);
        EXPECT_LE(left, c.left);
        EXPECT_GE(right, c.right);
        EXPECT_EQ((left + right) / 2 <= int(c.cam) + 1, true) << "the box stays about the ring centre";
        EXPECT_TRUE(near(drawn.at(left + 5, 120), red, 0));
        EXPECT_TRUE(near(drawn.at(left + 5, 285), red, 0));
        EXPECT_TRUE(near(drawn.at(left + 5, 200), black, 0));
        EXPECT_FALSE(near(drawn.at(left - 1, 200), red, 0));
        EXPECT_FALSE(near(drawn.at(right + 1, 200), red, 0));

        const int x = int(c.cam);
        const Frame lines = frameOf([&] {
            color(0, 0, 0);
            Rect(left, 120, right - left, 165, 1);
            color(255, 0, 0);
            Rect(left, 120, right - left, 165, 0);
            setfont(font2);
            color(200, 0, 0);
            text(x, 145, "Are you sure you want To quit?", 1, 1);
            color(255, 220, 0);
            text(x, 210, "(Y)es Or (N)o", 1, 1);
        });
        EXPECT_EQ(differences(drawn, lines), 0);
        // Nothing of the question lies outside the frame.
        for (int y = 125; y < 170; ++y) {
            EXPECT_FALSE(near(drawn.at(left - 2, y), Rgb{200, 0, 0}, 60));
            EXPECT_FALSE(near(drawn.at(right + 2, y), Rgb{200, 0, 0}, 60));
        }
    }
}

// The quit prompt: its box follows the ring centre, its two lines in their colours.
#include <gtest/gtest.h>

#include <string>

#include "match/match_state.h"
#include "match/quit_prompt.h"
#include "panel_texts.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"

using namespace testing_support;

TEST(QuitPrompt, BoxAndLinesAroundTheRingCentre) {
    struct Case {
        float cam;
        int left, right;   // the box's red frame
    };
    // The box grows with the ring centre: it is wider in the wide modes.
    const Case cases[] = {{271, 53, 434}, {325, 107, 542}};
    HeadlessSession session(650, 410);
    loadGameFonts();
    for (const Case& c : cases) {
        SCOPED_TRACE("cam " + std::to_string(c.cam));
        cam = c.cam;
        const Frame drawn = frameOf(ShowQuit);
        EXPECT_EQ(plat::currentFont(), font2);
        EXPECT_EQ(colorred() + colorgreen() + colorblue(), 3 * 255);
        const Rgb red{255, 0, 0}, black{0, 0, 0};
        EXPECT_TRUE(near(drawn.at(c.left, 200), red, 0));
        EXPECT_TRUE(near(drawn.at(c.right, 200), red, 0));
        EXPECT_TRUE(near(drawn.at(c.left + 5, 120), red, 0));
        EXPECT_TRUE(near(drawn.at(c.left + 5, 285), red, 0));
        EXPECT_TRUE(near(drawn.at(c.left + 5, 200), black, 0));
        EXPECT_FALSE(near(drawn.at(c.left - 1, 200), red, 0));
        EXPECT_FALSE(near(drawn.at(c.right + 1, 200), red, 0));

        const int x = int(c.cam);
        const Frame lines = frameOf([&] {
            color(0, 0, 0);
            Rect(c.left, 120, c.right - c.left, 165, 1);
            color(255, 0, 0);
            Rect(c.left, 120, c.right - c.left, 165, 0);
            setfont(font2);
            color(200, 0, 0);
            text(x, 145, "Are you sure you want To quit?", 1, 1);
            color(255, 220, 0);
            text(x, 210, "(Y)es Or (N)o", 1, 1);
        });
        EXPECT_EQ(differences(drawn, lines), 0);
    }
}

// The canvas on the window in each display mode: the match's ring centred at wide(271)
// on its 650 by 410 canvas, the panel drawn on another canvas in the same frame, and a
// menu laid out for an 800-wide screen on the 960 by 640 canvas. The pictures are kept
// in the build tree (test-shots/mode-N.png) to be looked at.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "shell/embedded_fonts.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/options.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

void drawArena() {
    plat::setCanvas(650, 410, float(wide(271)));
    const int cam = wide(271);
    color(60, 60, 70);
    Rect(0, 0, 2000, 410, 1);                  // floor out to the edge
    color(40, 90, 160);
    Rect(cam - 200, 230, 400, 140, 1);         // the mat
    color(255, 255, 255);
    line(cam, 0, cam, 409);                    // the ring's centre line
}

void drawPanel() {
    plat::setCanvas(620, 380);
    color(200, 40, 40);
    Rect(10, 10, 100, 20, 1);
}

void drawMenu() {
    MenuCanvas();
    color(30, 30, 30);
    Rect(0, 0, 960, 640, 1);
    color(240, 200, 60);
    Rect(wide(100), 100, wide(700) - wide(100), 400, 0);   // a frame laid out for 800 wide
    text(wide(400), 300, "EXHIBITION", 1, 1);
    text(wide(400), 579, "status bar", 1, 1);
}

}  // namespace

TEST(CanvasMapping, RingCentredAndMenusLaidOutInEveryMode) {
    TempFolder dir;
    const std::string savedSupport = appSupport;
    appSupport = dir.path();
    RegisterFonts();
    plat::makeFolders(binFolder() + "../test-shots");
    for (int mode : {0, 1, 2, 3}) {
        const std::uint8_t stored[] = {std::uint8_t(mode), 0, 0, 0};
        ASSERT_TRUE(plat::writeFileAtomic(dir.path() + "graphics.dat", stored, 4));
        plat::headless::configure({});
        plat::init(plat::Backend::Headless);
        resetgraphics();
        ASSERT_EQ(optFullscreen, mode);
        setfont(loadfont("font2.ttf", 25, 1, 0));
        const int w = plat::windowWidth(), h = plat::windowHeight();

        plat::cls();
        drawArena();
        drawPanel();   // canvas switched in the middle of the frame
        const Frame arena = finishedFrame();
        plat::saveScreenshot(binFolder() + "../test-shots/mode-" + std::to_string(mode) + "-arena.png");
        // The centre line is the brightest column on row 300 (the last stretch of the
        // scaling is filtered, so it may be a little grey).
        int mark = -1, brightest = 0;
        for (int x = 0; x < w; ++x) {
            const Rgb c = arena.at(x, 300);
            if (c.r + c.g + c.b > brightest) {
                brightest = c.r + c.g + c.b;
                mark = x;
            }
        }
        EXPECT_GT(brightest, 3 * 180) << "mode " << mode;
        // The ring's centre line (one canvas pixel wide) on the window's centre.
        EXPECT_NEAR(mark, w / 2, 2) << "mode " << mode;
        // The panel's rectangle at (10, 10) on the 620 by 380 canvas, its left edge on
        // the window's left edge.
        const float ps = float(h) / 380.0f;
        EXPECT_TRUE(near(arena.at(int(60 * ps), int(20 * ps)), Rgb{200, 40, 40}, 4)) << "mode " << mode;

        plat::cls();
        drawMenu();
        plat::detail::mouseMoveWindow(float(w) / 2, float(h) / 2);
        // The layout's centre is the window's centre.
        EXPECT_NEAR(plat::mouseX(), float(wide(400)), 0.01f) << "mouse in canvas units";
        EXPECT_NEAR(plat::mouseY(), 320.0f, 0.01f);
        const Frame menu = finishedFrame();
        // The frame laid out from wide(100) to wide(700) is as far from either side.
        int left = -1, right = -1;
        for (int x = 0; x < w; ++x)
            if (near(menu.at(x, h / 4), Rgb{240, 200, 60}, 60)) {
                if (left < 0) left = x;
                right = x;
            }
        ASSERT_GE(left, 0) << "mode " << mode;
        EXPECT_NEAR(left, w - 1 - right, 2) << "mode " << mode;
        plat::saveScreenshot(binFolder() + "../test-shots/mode-" + std::to_string(mode) + "-menu.png");
        plat::shutdown();
    }
    optFullscreen = 0;
    appSupport = savedSupport;
}

/*
 * Tests the shell's drawing helpers against the headless platform. They cover the wide-mode
 * stretch, text alignment arithmetic and where drawn text really lands, oval edge counts, and how
 * the pen colour reaches the platform. They also cover menu clearing and how resetgraphics picks a
 * display mode from graphics.dat. Several tests change the globals optFullscreen and appSupport
 * and put them back at the end, so later tests see the defaults.
 */
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/layers.h"
#include "shell/embedded_fonts.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/options.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

TEST(Wide, StretchesOnlyInTheWideModes) {
    const int saved = optFullscreen;
    struct Case {
        int mode;
        float x;
        int want;
    };
    // In modes 2 and 3 the wanted value is x times 1.2, cut to a whole number (271 gives 325.2, so
    // 325; 0.9 gives 1.08, so 1). In modes 0 and 1, x passes unchanged except for that cut, so 0.9
    // gives 0.
    for (Case c : {Case{0, 400, 400}, Case{1, 400, 400}, Case{2, 400, 480}, Case{3, 400, 480}, Case{2, -5, -6},
                   Case{0, -5, -5}, Case{2, 271, 325}, Case{3, 5, 6}, Case{2, 10, 12}, Case{2, 0.9f, 1},
                   Case{0, 0.9f, 0}, Case{2, 800, 960}, Case{2, 35, 42}}) {
        optFullscreen = c.mode;
        EXPECT_EQ(wide(c.x), c.want) << "mode " << c.mode << " x " << c.x;
    }
    optFullscreen = saved;
}

TEST(TextAlignment, CornerFromSizeAndFactor) {
    struct Case {
        int pos, size;
        float factor;
        int want;
    };
    // Each wanted corner is pos minus size times factor over 2, cut toward zero. So 100, 51, 1
    // gives 74.5, hence 74, and 10, 51, 1 gives -15.5, hence -15, not -16.
    for (Case c : {Case{100, 51, 1, 74}, Case{100, 50, 1, 75}, Case{100, 50, 0, 100}, Case{100, 50, 2, 50},
                   Case{100, 51, 2, 49}, Case{10, 51, 1, -15}, Case{300, 20, 0.5f, 295}})
        EXPECT_EQ(textalign(c.pos, c.size, c.factor), c.want) << c.pos << " " << c.size << " " << c.factor;
}

TEST(TextAlignment, DrawnTextSitsWhereMeasured) {
    RegisterFonts();
    HeadlessSession session(800, 600);
    plat::setCanvas(800, 600);
    setfont(loadfont("font1.ttf", 15, 1, 0));
    const std::string s = "Main Event";
    const int w = plat::textWidth(s), h = plat::textHeight(s);
    ASSERT_GT(w, 40);
    EXPECT_GE(h, 15);
    EXPECT_EQ(plat::textWidth(""), 0);
    EXPECT_LT(plat::textWidth("i"), plat::textWidth("W"));
    plat::cls();
    color(255, 255, 255);
    text(400, 100, s, 2, 0);   // right edge at 400
    text(400, 200, s, 1, 1);   // centred on (400, 200)
    const Frame f = finishedFrame();
    // Finds the leftmost and rightmost columns in rows y0 up to y1 whose red is above 60. With no
    // ink, lo stays huge and hi stays -1, which fails the checks below.
    auto inkColumns = [&](int y0, int y1, int& lo, int& hi) {
        lo = 1 << 30;
        hi = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 800; ++x)
                if (f.at(x, y).r > 60) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
    };
    int lo, hi;
    inkColumns(95, 125, lo, hi);
    // The glyphs may leave a few blank columns before x, so the ink must end within 396 to 399 and
    // start no further left than the measured width allows.
    EXPECT_LE(hi, 399) << "right-aligned text ends at x";
    EXPECT_GE(hi, 396);
    EXPECT_GE(lo, 400 - w);
    inkColumns(180, 220, lo, hi);
    // Adding 1 to hi counts the last inked column as whole, so this is the middle of the inked
    // span.
    EXPECT_NEAR((lo + hi + 1) / 2.0, 400.0, 2.0) << "centred text";
}

TEST(Oval, EdgeCounts) {
    struct Case {
        int w, h, edges;
    };
    // A negative width gives the same count as its positive size (-30 and 30 both give 28), and
    // every small or empty oval tested gets 12 edges.
    for (Case c : {Case{30, 30, 28}, Case{6, 6, 12}, Case{4, 4, 12}, Case{0, 0, 12}, Case{13, 13, 12},
                   Case{32, 32, 32}, Case{100, 20, 60}, Case{-30, 30, 28}, Case{31, 31, 28}})
        EXPECT_EQ(ovaledges(c.w, c.h), c.edges) << c.w << "x" << c.h;
}

TEST(Pen, OnlyTheHelpersUseItAndTheyLeaveWhite) {
    HeadlessSession session;
    color(10, 20, 30);
    EXPECT_EQ(colorred(), 10);
    EXPECT_EQ(colorgreen(), 20);
    EXPECT_EQ(colorblue(), 30);
    int r, g, b;
    plat::getColor(r, g, b);
    // color only records the pen, which colorred and its siblings read back. The platform colour
    // stays white until drawcolor copies the pen across.
    EXPECT_EQ(r + g + b, 255 * 3) << "color alone changes nothing";
    drawcolor();
    plat::getColor(r, g, b);
    EXPECT_EQ(r, 10);
    // Each helper runs right after drawcolor and must leave the platform colour white again,
    // whether it fills, outlines, draws a line or writes text.
    for (auto draw : {+[] { Rect(1, 1, 5, 5, 1); }, +[] { Rect(1, 1, 5, 5, 0); }, +[] { line(0, 0, 5, 5); },
                      +[] { Oval(1, 1, 9, 9, 0); }, +[] { Oval(1, 1, 9, 9, 7); }, +[] { text(1, 1, "x", 0, 0); }}) {
        drawcolor();
        draw();
        plat::getColor(r, g, b);
        EXPECT_EQ(r + g + b, 255 * 3);
    }
    EXPECT_EQ(colorred(), 10) << "the pen is kept";
}

TEST(Menus, ClearEmptiesEveryRow) {
    menuoptions[0] = "Difficulty";
    menuvalues[19] = "Hard";
    clearmenus();
    for (int i = 0; i < kMenuRows; ++i) EXPECT_TRUE(menuoptions[i].empty() && menuvalues[i].empty());
}

TEST(DisplayModes, StoredModeOpensItsDisplay) {
    TempFolder dir;
    const std::string saved = appSupport;
    appSupport = dir.path();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;   // empty: no file at all
        int before;
        int desktopW, desktopH;
        int mode, windowW, windowH;
    };
    // The file holds the mode as four bytes, lowest first. A value outside 0 to 3 falls back to
    // the window, and a missing or short file leaves optFullscreen as it was. Mode 3 takes the
    // largest 16:10 area of the desktop: 720 high gives 1152 wide, and 1280 wide gives 800 high.
    const std::vector<Case> cases = {
        {"window", {0, 0, 0, 0}, 2, 1280, 720, 0, 800, 600},
        {"full screen 800x600", {1, 0, 0, 0}, 0, 1280, 720, 1, 800, 600},
        {"wide window", {2, 0, 0, 0}, 0, 1280, 720, 2, 960, 600},
        {"desktop full screen, 16:10 part of 16:9", {3, 0, 0, 0}, 0, 1280, 720, 3, 1152, 720},
        {"desktop full screen on 16:10", {3, 0, 0, 0}, 0, 1680, 1050, 3, 1680, 1050},
        {"desktop full screen on 5:4", {3, 0, 0, 0}, 0, 1280, 1024, 3, 1280, 800},
        {"no 800x600 mode: wide window", {3, 0, 0, 0}, 0, 640, 480, 2, 960, 600},
        {"out of range", {7, 0, 0, 0}, 2, 1280, 720, 0, 800, 600},
        {"negative", {0xff, 0xff, 0xff, 0xff}, 2, 1280, 720, 0, 800, 600},
        {"missing file keeps the mode", {}, 2, 1280, 720, 2, 960, 600},
        {"short file keeps the mode", {3, 0}, 2, 1280, 720, 2, 960, 600},
    };
    for (const Case& c : cases) {
        // Each case starts with the file removed, so a case with no bytes really has no file.
        plat::removeFile(dir.path() + "graphics.dat");
        if (!c.file.empty()) {
            ASSERT_TRUE(plat::writeFileAtomic(dir.path() + "graphics.dat", c.file.data(), c.file.size()));
        }
        plat::headless::Options options;
        options.desktopWidth = c.desktopW;
        options.desktopHeight = c.desktopH;
        // The desktop size is set before plat::init, so this case's desktop is the one
        // resetgraphics sees.
        plat::headless::configure(options);
        plat::init(plat::Backend::Headless);
        optFullscreen = c.before;
        resetgraphics();
        EXPECT_EQ(optFullscreen, c.mode) << c.name;
        EXPECT_EQ(plat::windowWidth(), c.windowW) << c.name;
        EXPECT_EQ(plat::windowHeight(), c.windowH) << c.name;
        plat::shutdown();
        std::vector<std::uint8_t> after;
        plat::readWholeFile(dir.path() + "graphics.dat", after);
        EXPECT_EQ(after, c.file) << c.name << ": the stored mode is never rewritten here";
    }
    optFullscreen = 0;
    appSupport = saved;
}

// A match ends by opening the display again: in the mode in use that keeps the window
// (and its pictures on the graphics card), where closing it first made the desktop's
// window vanish and come back without the keyboard's focus.
TEST(DisplayModes, OpeningTheModeInUseAgainKeepsTheWindow) {
    TempFolder dir;
    const std::string saved = appSupport;
    appSupport = dir.path();
    plat::init(plat::Backend::Headless);
    const std::uint8_t window[] = {0, 0, 0, 0}, wide[] = {2, 0, 0, 0};
    ASSERT_TRUE(plat::writeFileAtomic(dir.path() + "graphics.dat", window, sizeof window));
    resetgraphics();
    // The generation is read after the first resetgraphics, so the comparisons below count only
    // the reopenings.
    const int first = plat::detail::rendererGeneration();
    resetgraphics();
    EXPECT_EQ(plat::detail::rendererGeneration(), first) << "the same mode keeps its display";
    ASSERT_TRUE(plat::writeFileAtomic(dir.path() + "graphics.dat", wide, sizeof wide));
    resetgraphics();
    EXPECT_NE(plat::detail::rendererGeneration(), first) << "another mode opens a display of its own";
    EXPECT_EQ(plat::windowWidth(), 960);
    plat::shutdown();
    optFullscreen = 0;
    appSupport = saved;
}

// A whole scene drawn headless and checked pixel by pixel: a masked strip cell tinted,
// mirrored and scaled; text in both fonts; ovals; a line; and the pen's reset to white.
// The picture is kept in the build tree (test-shots/scene.png) to be looked at.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/files.h"
#include "shell/embedded_fonts.h"
#include "shell/graphics.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

const Rgb kBackground{20, 30, 60};

// Three 20 by 10 cells of an RGB file (so black is masked): grey, a white 6 by 6 block
// at cell pixels (2..7, 2..7) on black, grey.
std::uint32_t stripPixel(int x, int y) {
    const int cell = x / 20, cx = x % 20;
    if (cell != 1) return rgba(128, 128, 128);
    return cx >= 2 && cx <= 7 && y >= 2 && y <= 7 ? rgba(255, 255, 255) : rgba(0, 0, 0);
}

// Lit pixels (differing from the background) inside and outside a box.
struct Ink {
    int inside = 0, outside = 0, minX = 1 << 30, maxX = -1;
};
Ink inkAround(const Frame& f, int x, int y, int w, int h, int margin) {
    Ink ink;
    for (int py = y - margin; py < y + h + margin; ++py)
        for (int px = x - margin; px < x + w + margin; ++px) {
            if (near(f.at(px, py), kBackground, 2)) continue;
            const bool in = px >= x && px < x + w && py >= y && py < y + h;
            (in ? ink.inside : ink.outside)++;
            if (in) {
                ink.minX = std::min(ink.minX, px);
                ink.maxX = std::max(ink.maxX, px);
            }
        }
    return ink;
}

}  // namespace

TEST(Scene, DrawsEveryKindOfThingWhereItBelongs) {
    TempFolder dir;
    const std::string strip = dir.path() + "strip.png";
    ASSERT_TRUE(writeFixturePng(strip, 60, 10, stripPixel, false));

    RegisterFonts();
    HeadlessSession session(800, 600);
    plat::setCanvas(800, 600);
    plat::setAutoMidHandle(true);
    const plat::Image cells = plat::loadStrip(strip, 20, 10, 0, 3);
    ASSERT_NE(cells, 0);
    const plat::Font bold = loadfont("font1.ttf", 20, 1, 0);
    const plat::Font italic = loadfont("font2.ttf", 25, 1, 0);
    ASSERT_NE(bold, 0);
    ASSERT_NE(italic, 0);

    plat::setClearColor(kBackground.r, kBackground.g, kBackground.b);
    plat::cls();

    // Cell 1 tinted red, mirrored and doubled about its handle (10, 5) at (200, 100): its
    // block lands on x 204..215, y 94..105 instead of x 184..195 unmirrored.
    plat::setColor(255, 0, 0);
    plat::drawImageEx(cells, 200, 100, 1, -2.0f, 2.0f);
    plat::setColor(255, 255, 255);

    setfont(bold);
    color(255, 255, 255);
    text(50, 300, "Kestrova Bold", 0, 0);
    const int boldW = plat::textWidth("Kestrova Bold"), boldH = plat::textHeight("Kestrova Bold");
    setfont(italic);
    color(255, 255, 0);
    text(400, 350, "Italic Slam", 1, 1);   // centred on (400, 350)
    const int italW = plat::textWidth("Italic Slam"), italH = plat::textHeight("Italic Slam");

    color(0, 255, 0);
    Oval(400, 200, 60, 40, 0);
    Oval(500, 200, 60, 40, 1);
    color(0, 0, 255);
    line(100, 500, 300, 500);

    // After the pen helpers the drawing colour is white again: the strip's grey cell
    // draws untinted.
    plat::drawImage(cells, 600, 500, 0);

    const Frame f = finishedFrame();
    ASSERT_EQ(f.width, 800);
    plat::makeFolders(binFolder() + "../test-shots");
    plat::saveScreenshot(binFolder() + "../test-shots/scene.png");

    EXPECT_TRUE(near(f.at(210, 100), Rgb{255, 0, 0})) << "mirrored block, tinted red";
    EXPECT_TRUE(near(f.at(205, 95), Rgb{255, 0, 0}));
    EXPECT_TRUE(near(f.at(190, 100), kBackground)) << "unmirrored place stays empty";
    EXPECT_TRUE(near(f.at(200, 100), kBackground)) << "masked black is transparent";
    EXPECT_TRUE(near(f.at(210, 110), kBackground));

    const Ink boldInk = inkAround(f, 50, 300, boldW, boldH, 6);
    EXPECT_GT(boldInk.inside, 50);
    EXPECT_EQ(boldInk.outside, 0) << "bold text stays inside its measured box";
    EXPECT_LE(boldInk.minX, 50 + 2);
    EXPECT_GE(boldInk.maxX, 50 + boldW - 3);
    const int ix = textalign(400, italW, 1), iy = textalign(350, italH, 1);
    const Ink italInk = inkAround(f, ix, iy, italW, italH, 6);
    EXPECT_GT(italInk.inside, 50);
    EXPECT_EQ(italInk.outside, 0) << "italic text stays inside its measured box";

    EXPECT_TRUE(near(f.at(460, 220), Rgb{0, 255, 0})) << "outline's rightmost point";
    EXPECT_TRUE(near(f.at(430, 200), Rgb{0, 255, 0}, 40)) << "outline's top";
    EXPECT_TRUE(near(f.at(430, 220), kBackground)) << "outline is hollow";
    EXPECT_TRUE(near(f.at(530, 220), Rgb{0, 255, 0})) << "filled oval";
    EXPECT_TRUE(near(f.at(502, 202), kBackground)) << "filled oval leaves its box's corner";

    EXPECT_TRUE(near(f.at(100, 500), Rgb{0, 0, 255}));
    EXPECT_TRUE(near(f.at(300, 500), Rgb{0, 0, 255})) << "end point drawn";
    EXPECT_TRUE(near(f.at(301, 500), kBackground));
    EXPECT_TRUE(near(f.at(200, 501), kBackground)) << "one pixel wide";

    EXPECT_TRUE(near(f.at(600, 500), Rgb{128, 128, 128})) << "image after the pen is untinted";
}

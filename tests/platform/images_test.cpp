#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/image_store.h"
#include "platform/png_codec.h"
#include "platform/texture_page.h"
#include "shell/embedded_fonts.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {
// A 3 by 2 grid of 10 by 8 cells; cell i is filled with grey level 20 * (i + 1).
std::uint32_t gridPixel(int x, int y) {
    const int cell = (y / 8) * 3 + x / 10;
    const int v = 20 * (cell + 1);
    return rgba(v, v, v);
}
}  // namespace

TEST(ImageLoading, StripsNeedEveryCellAskedFor) {
    TempFolder dir;
    const std::string grid = dir.path() + "grid.png";
    ASSERT_TRUE(writeFixturePng(grid, 30, 16, gridPixel, false));
    const std::uint8_t junk[] = {'n', 'o', 't', ' ', 'p', 'n', 'g'};
    ASSERT_TRUE(plat::writeFileAtomic(dir.path() + "junk.png", junk, sizeof junk));
    HeadlessSession session;
    struct Case {
        const char* name;
        std::string path;
        int cw, ch, first, count;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"every cell", grid, 10, 8, 0, 6, true},
        {"the last cells", grid, 10, 8, 4, 2, true},
        {"one cell too many", grid, 10, 8, 0, 7, false},
        {"first pushes past the end", grid, 10, 8, 5, 2, false},
        {"cells wider than the file", grid, 31, 8, 0, 1, false},
        {"partial cells do not count", grid, 12, 8, 0, 5, false},
        {"whole cells of a partial grid", grid, 12, 8, 0, 4, true},
        {"zero-sized cells", grid, 0, 8, 0, 1, false},
        {"no cells asked for", grid, 10, 8, 0, 0, false},
        {"negative first", grid, 10, 8, -1, 2, false},
        {"missing file", dir.path() + "none.png", 10, 8, 0, 1, false},
        {"not a PNG", dir.path() + "junk.png", 10, 8, 0, 1, false},
    };
    for (const Case& c : cases) {
        const plat::Image image = plat::loadStrip(c.path, c.cw, c.ch, c.first, c.count);
        EXPECT_EQ(image != 0, c.loads) << c.name;
        if (image) {
            EXPECT_EQ(plat::imageCells(image), c.count) << c.name;
            EXPECT_EQ(plat::imageWidth(image), c.cw) << c.name;
        }
    }
    EXPECT_EQ(plat::loadImage(dir.path() + "none.png"), 0);
    EXPECT_EQ(plat::loadImage(dir.path() + "junk.png"), 0);
}

TEST(ImageLoading, CellsRunAcrossThenDownAndDrawCentred) {
    TempFolder dir;
    ASSERT_TRUE(writeFixturePng(dir.path() + "grid.png", 30, 16, gridPixel, false));
    HeadlessSession session;
    plat::setCanvas(800, 600);
    plat::setAutoMidHandle(true);
    const plat::Image strip = plat::loadStrip(dir.path() + "grid.png", 10, 8, 1, 5);   // cells 1..5
    ASSERT_NE(strip, 0);
    plat::cls();
    for (int i = 0; i < 5; ++i) plat::drawImage(strip, 100.0f + 50.0f * float(i), 100, i);
    plat::drawImage(strip, 400, 100, 5);   // out of range: nothing
    plat::drawImage(0, 450, 100, 0);       // handle 0: nothing
    const Frame f = finishedFrame();
    for (int i = 0; i < 5; ++i) {
        const int v = 20 * (i + 2);
        const int x = 100 + 50 * i;
        // Centred with the whole-pixel centre: x-5 .. x+4, y 96 .. 103.
        EXPECT_TRUE(near(f.at(x - 5, 96), Rgb{v, v, v}, 2)) << "cell " << i + 1;
        EXPECT_TRUE(near(f.at(x + 4, 103), Rgb{v, v, v}, 2)) << "cell " << i + 1;
        EXPECT_TRUE(near(f.at(x - 6, 100), Rgb{0, 0, 0}, 0)) << "cell " << i + 1;
        EXPECT_TRUE(near(f.at(x + 5, 100), Rgb{0, 0, 0}, 0)) << "cell " << i + 1;
    }
    EXPECT_TRUE(near(f.at(400, 100), Rgb{0, 0, 0}, 0));
    EXPECT_TRUE(near(f.at(450, 100), Rgb{0, 0, 0}, 0));
}

// Cells keep only what they show: a small figure drawn plainly, mirrored, doubled, turned
// and stretched lands where the whole cell would have put it, and an empty cell draws
// nothing.
TEST(ImageLoading, AFigureInAMostlyEmptyCellDrawsWhereTheWholeCellWould) {
    TempFolder dir;
    // Two 24 by 20 cells: the first a red 3 by 3 block at (6..8, 5..7) and a blue 2 by 2
    // block at (15..16, 12..13) on see-through; the second see-through only.
    auto figure = [](int x, int y) {
        if (x >= 6 && x <= 8 && y >= 5 && y <= 7) return rgba(255, 0, 0);
        if (x >= 15 && x <= 16 && y >= 12 && y <= 13) return rgba(0, 0, 255);
        return rgba(0, 0, 0, 0);
    };
    ASSERT_TRUE(writeFixturePng(dir.path() + "figure.png", 48, 20, figure, true));
    HeadlessSession session;
    plat::setCanvas(800, 600);
    plat::setAutoMidHandle(true);   // the handle at (12, 10)
    const plat::Image strip = plat::loadStrip(dir.path() + "figure.png", 24, 20, 0, 2);
    ASSERT_NE(strip, 0);
    plat::setClearColor(0, 255, 0);
    plat::cls();
    plat::drawImage(strip, 100, 100, 0);
    plat::drawImageEx(strip, 200, 100, 0, -1.0f, 1.0f);
    plat::drawImageEx(strip, 300, 100, 0, 2.0f, 2.0f);
    plat::drawImageEx(strip, 400, 100, 0, 1.0f, 1.0f, 180.0f);
    plat::drawImageRect(strip, 500, 100, 48, 40, 0);
    plat::drawImage(strip, 600, 100, 1);
    const Frame f = finishedFrame();
    const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};
    struct Spot {
        const char* how;
        int x, y;
        Rgb colour;
    };
    const Spot spots[] = {
        // The cell's top-left at (88, 90).
        {"plain, red", 95, 96, red},        {"plain, blue", 103, 102, blue},
        {"plain, beside", 98, 96, green},   {"plain, above", 95, 93, green},
        // Mirrored, x becomes 23 - x.
        {"mirrored, red", 204, 96, red},    {"mirrored, blue", 196, 102, blue},
        {"mirrored, beside", 201, 96, green},
        // Doubled about the handle: the cell's top-left at (276, 80).
        {"doubled, red", 290, 92, red},     {"doubled, blue", 306, 104, blue},
        {"doubled, beside", 296, 92, green},
        // Turned half round the handle: (x, y) becomes (23 - x, 19 - y).
        {"turned, red", 404, 103, red},     {"turned, blue", 396, 97, blue},
        // Stretched to 48 by 40 from (500, 100).
        {"stretched, red", 514, 112, red},  {"stretched, blue", 530, 124, blue},
        {"empty cell", 600, 100, green},
    };
    for (const Spot& s : spots) EXPECT_TRUE(near(f.at(s.x, s.y), s.colour, 8)) << s.how;
}

// A picture decoded ahead is taken only by a load of the same file and the same cells;
// any other load decodes its own, and a file that would not load still does not.
TEST(ImageLoading, DecodedAheadServesOnlyTheSameFileAndCells) {
    TempFolder dir;
    ASSERT_TRUE(writeFixturePng(dir.path() + "grid.png", 30, 16, gridPixel, false));
    const std::string grid = dir.path() + "grid.png";
    HeadlessSession session;
    plat::setCanvas(800, 600);
    const int before = plat::liveImageCount();
    plat::decodeStripAhead(grid, 10, 8, 1, 5);
    plat::decodeImageAhead(grid);
    plat::decodeImageAhead(dir.path() + "none.png");
    plat::decodeStripAhead(grid, 10, 8, 0, 7);   // more cells than the file holds
    EXPECT_EQ(plat::liveImageCount(), before) << "decoding ahead makes no images";
    EXPECT_EQ(plat::loadImage(dir.path() + "none.png"), 0);
    EXPECT_EQ(plat::loadStrip(grid, 10, 8, 0, 7), 0);
    struct Case {
        const char* name;
        int cw, ch, first, count;
        int grey;   // of the first cell loaded
    };
    const Case cases[] = {
        {"other cells of the file", 10, 8, 0, 6, 20},
        {"the cells decoded ahead", 10, 8, 1, 5, 40},
        {"the same cells again", 10, 8, 1, 5, 40},
        {"the whole picture", 0, 0, 0, 1, 20},
    };
    int x = 20;
    std::vector<int> xs;
    plat::cls();
    for (const Case& c : cases) {
        const plat::Image image =
            c.cw == 0 ? plat::loadImage(grid) : plat::loadStrip(grid, c.cw, c.ch, c.first, c.count);
        ASSERT_NE(image, 0) << c.name;
        EXPECT_EQ(plat::imageCells(image), c.count) << c.name;
        plat::drawImage(image, float(x), 20, 0);
        xs.push_back(x);
        x += 50;
    }
    const Frame f = finishedFrame();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(near(f.at(xs[i] + 2, 22), Rgb{cases[i].grey, cases[i].grey, cases[i].grey}, 2)) << cases[i].name;
}

// What a decoded picture holds, byte for byte: the display's order (B, G, R, A), black
// masked only in a file without alpha, and each see-through pixel given the average
// (rounded down) of its visible neighbours, or left as it was with none.
TEST(ImageLoading, DecodingMasksBleedsAndOrdersThePixels) {
    TempFolder dir;
    // Black but for (1, 0) and (2, 1).
    auto twoDots = [](int x, int y) {
        if (x == 1 && y == 0) return rgba(10, 20, 30);
        if (x == 2 && y == 1) return rgba(51, 60, 71);
        return rgba(0, 0, 0);
    };
    // Opaque black, then red that is fully see-through.
    auto blackThenHidden = [](int x, int) { return x == 0 ? rgba(0, 0, 0, 255) : rgba(100, 0, 0, 0); };
    ASSERT_TRUE(writeFixturePng(dir.path() + "dots.png", 4, 3, twoDots, false));
    ASSERT_TRUE(writeFixturePng(dir.path() + "alpha.png", 2, 1, blackThenHidden, true));
    const std::vector<std::uint8_t> a{30, 20, 10}, b{71, 60, 51}, ab{50, 40, 30};
    auto hidden = [](const std::vector<std::uint8_t>& c) { return std::vector<std::uint8_t>{c[0], c[1], c[2], 0}; };
    auto shown = [](const std::vector<std::uint8_t>& c) { return std::vector<std::uint8_t>{c[0], c[1], c[2], 255}; };
    struct Case {
        const char* file;
        std::vector<std::vector<std::uint8_t>> pixels;   // row by row
    };
    const Case cases[] = {
        {"dots.png",
         {hidden(a), shown(a), hidden(ab), hidden(b),
          hidden(a), hidden(ab), shown(b), hidden(b),
          {0, 0, 0, 0}, hidden(b), hidden(b), hidden(b)}},
        {"alpha.png", {{0, 0, 0, 255}, {0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> file;
        ASSERT_TRUE(plat::readWholeFile(dir.path() + c.file, file));
        plat::RgbaPixels decoded;
        ASSERT_TRUE(plat::detail::decodePicture(file, decoded)) << c.file;
        ASSERT_EQ(decoded.bytes.size(), c.pixels.size() * 4) << c.file;
        for (std::size_t i = 0; i < c.pixels.size(); ++i)
            EXPECT_EQ(std::vector<std::uint8_t>(decoded.bytes.begin() + std::ptrdiff_t(i * 4),
                                                decoded.bytes.begin() + std::ptrdiff_t(i * 4 + 4)),
                      c.pixels[i])
                << c.file << " pixel " << i;
    }
}

TEST(ImageLoading, BlackIsMaskedOnlyInFilesWithoutAlpha) {
    TempFolder dir;
    auto halfBlack = [](int x, int) { return x < 4 ? rgba(0, 0, 0, 255) : rgba(200, 100, 50, 255); };
    ASSERT_TRUE(writeFixturePng(dir.path() + "rgb.png", 8, 8, halfBlack, false));
    ASSERT_TRUE(writeFixturePng(dir.path() + "rgba.png", 8, 8, halfBlack, true));
    HeadlessSession session;
    plat::setCanvas(800, 600);
    const plat::Image rgb = plat::loadImage(dir.path() + "rgb.png");
    const plat::Image withAlpha = plat::loadImage(dir.path() + "rgba.png");
    plat::setClearColor(0, 255, 0);
    plat::cls();
    plat::drawImage(rgb, 10, 10);
    plat::drawImage(withAlpha, 30, 10);
    const Frame f = finishedFrame();
    EXPECT_TRUE(near(f.at(11, 12), Rgb{0, 255, 0}, 0)) << "black shows through";
    EXPECT_TRUE(near(f.at(16, 12), Rgb{200, 100, 50}, 2));
    EXPECT_TRUE(near(f.at(31, 12), Rgb{0, 0, 0}, 0)) << "a file with alpha keeps its black";
    EXPECT_TRUE(near(f.at(36, 12), Rgb{200, 100, 50}, 2));
}

TEST(ImageLoading, ImagesAndFontsOutliveAReopenedDisplay) {
    TempFolder dir;
    ASSERT_TRUE(writeFixturePng(dir.path() + "dot.png", 4, 4, [](int, int) { return rgba(255, 0, 255); }, false));
    RegisterFonts();
    HeadlessSession session(800, 600);
    const int before = plat::liveImageCount();
    const plat::Image dot = plat::loadImage(dir.path() + "dot.png");
    plat::setFont(plat::loadFont("font1.ttf", 20, true, false));
    plat::setCanvas(800, 600);
    plat::cls();
    plat::drawImage(dot, 10, 10);
    EXPECT_TRUE(near(finishedFrame().at(11, 11), Rgb{255, 0, 255}, 0));

    plat::setColor(0, 0, 0);
    plat::setAlpha(0.5f);
    ASSERT_TRUE(plat::openDisplay(plat::DisplayRequest{960, 600, false, false}));
    int r, g, b;
    plat::getColor(r, g, b);
    EXPECT_EQ(r, 255) << "reopening resets the drawing colour";
    EXPECT_EQ(plat::getAlpha(), 1.0f);
    EXPECT_TRUE(plat::imageValid(dot));
    plat::setCanvas(960, 600);
    plat::cls();
    plat::drawImage(dot, 10, 10);
    plat::drawText(100, 100, "WWW");
    const Frame again = finishedFrame();
    EXPECT_TRUE(near(again.at(11, 11), Rgb{255, 0, 255}, 0)) << "drawn again on the new display";
    int lit = 0;
    for (int y = 100; y < 100 + plat::textHeight("WWW"); ++y)
        for (int x = 100; x < 100 + plat::textWidth("WWW"); ++x) lit += again.at(x, y).r > 128;
    EXPECT_GT(lit, 40) << "the font's glyphs are made again for the new display";

    EXPECT_EQ(plat::liveImageCount(), before + 1);
    plat::freeImage(dot);
    plat::freeImage(dot);
    EXPECT_EQ(plat::liveImageCount(), before);
    EXPECT_FALSE(plat::imageValid(dot));
    plat::drawImage(dot, 10, 10);   // a freed handle draws nothing
}

// Once a loaded picture has its texture, no copy of its pixels stays behind: not when it
// is first drawn, and not when a reopened display makes the texture again.
TEST(ImageLoading, ADrawnPictureKeepsItsPixelsOnlyInItsTexture) {
    using plat::detail::TexturePage;
    TempFolder dir;
    ASSERT_TRUE(writeFixturePng(dir.path() + "wide.png", 200, 100, [](int x, int) { return rgba(x, 0, 255); }, true));
    HeadlessSession session(800, 600);
    plat::setCanvas(800, 600);
    const std::size_t heldBefore = TexturePage::liveHeldBytes();
    const std::size_t texturesBefore = TexturePage::liveTextureBytes();
    const plat::Image wide = plat::loadImage(dir.path() + "wide.png");
    for (int display = 0; display < 2; ++display) {
        SCOPED_TRACE(display == 0 ? "first drawn" : "drawn on a reopened display");
        if (display == 1) {
            ASSERT_TRUE(plat::openDisplay(plat::DisplayRequest{960, 600, false, false}));
            plat::setCanvas(960, 600);
        }
        plat::cls();
        plat::drawImage(wide, 0, 0);
        EXPECT_TRUE(near(finishedFrame().at(150, 50), Rgb{150, 0, 255}, 2));
        EXPECT_GE(TexturePage::liveTextureBytes(), texturesBefore + 200u * 100u * 4u);
        EXPECT_EQ(TexturePage::liveHeldBytes(), heldBefore);
    }
}

// Pictures loaded but not drawn (a wrestler backstage) still reach their textures within
// a few frames, a little each frame after it is shown, and leave no copy behind.
// Pictures loaded but never drawn still reach their textures and leave no decoded copy
// behind: over the next frames, a few milliseconds at a time, or all at once when the
// loading is finished on purpose.
TEST(ImageLoading, UndrawnPicturesReachTheirTexturesAndKeepNoCopy) {
    using plat::detail::TexturePage;
    struct Way {
        const char* name;
        void (*finish)(std::size_t all);
    };
    const Way ways[] = {
        {"over the next frames",
         [](std::size_t all) {
             // The decoding runs on the workers: frames go on until it is done and sent, or
             // for far longer than six small pictures could take.
             for (int frame = 0; frame < 5000 && TexturePage::liveTextureBytes() < all; ++frame) {
                 plat::cls();
                 plat::flip();
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
             }
         }},
        {"finished at once", [](std::size_t) { plat::finishLoadingPictures(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TempFolder dir;
        HeadlessSession session(800, 600);
        plat::setCanvas(800, 600);
        const std::size_t heldBefore = TexturePage::liveHeldBytes();
        constexpr int kPictures = 6;
        const std::size_t all = TexturePage::liveTextureBytes() + std::size_t(kPictures) * 200u * 100u * 4u;
        for (int i = 0; i < kPictures; ++i) {
            const std::string path = dir.path() + "p" + std::to_string(i) + ".png";
            ASSERT_TRUE(writeFixturePng(path, 200, 100, [i](int x, int) { return rgba(x, i, 255); }, true));
            ASSERT_NE(plat::loadImage(path), 0);
        }
        way.finish(all);
        EXPECT_GE(TexturePage::liveTextureBytes(), all);
        EXPECT_EQ(TexturePage::liveHeldBytes(), heldBefore);
    }
}

// Start-up holds back the decoding of the pictures it loads, so that the title shows
// after the processor time of its own pictures only: a held picture gets no texture over
// the frames, however long, while one decoded ahead does; one that is drawn decodes
// there and then; and the rest follow once the hold ends, after the next frame shown or
// when the loading is finished on purpose.
TEST(ImageLoading, HeldPicturesWaitForTheirDrawingOrTheHoldsEnd) {
    using plat::detail::TexturePage;
    // A picture's page: the whole 200 by 100 picture shows, within a border of one pixel.
    constexpr std::size_t kPictureBytes = 202u * 102u * 4u;
    // Frames, each shown, until the textures hold `bytes` or for far longer than a few
    // small pictures take to decode.
    const auto showFramesUntil = [](std::size_t bytes) {
        for (int frame = 0; frame < 5000 && TexturePage::liveTextureBytes() < bytes; ++frame) {
            plat::cls();
            plat::flip();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    struct Way {
        const char* name;
        void (*endHold)();
    };
    const Way ways[] = {
        {"after the next frame", [] { plat::endPictureHoldAfterNextFrame(); }},
        {"finished at once", [] { plat::finishLoadingPictures(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TempFolder dir;
        HeadlessSession session(800, 600);
        plat::setCanvas(800, 600);
        const auto picture = [&](int i) {
            const std::string path = dir.path() + "p" + std::to_string(i) + ".png";
            EXPECT_TRUE(writeFixturePng(path, 200, 100, [i](int x, int) { return rgba(x, 40 * i, 255); }, true));
            return path;
        };
        const std::size_t before = TexturePage::liveTextureBytes();
        plat::holdPictureDecoding();
        constexpr int kHeld = 4;
        plat::Image held[kHeld] = {};
        for (int i = 0; i < kHeld; ++i) ASSERT_NE(held[i] = plat::loadImage(picture(i)), 0);
        // Queued after the held ones: had they been queued, they would be decoded by the
        // time this is.
        const std::string ahead = picture(kHeld);
        plat::decodeImageAhead(ahead);
        ASSERT_NE(plat::loadImage(ahead), 0);
        showFramesUntil(before + kPictureBytes);
        EXPECT_EQ(TexturePage::liveTextureBytes(), before + kPictureBytes) << "only the one decoded ahead";

        plat::setAutoMidHandle(false);
        plat::cls();
        plat::drawImage(held[2], 0, 0);
        EXPECT_TRUE(near(finishedFrame().at(100, 50), Rgb{100, 80, 255}, 2)) << "drawn while held";
        EXPECT_EQ(TexturePage::liveTextureBytes(), before + 2 * kPictureBytes);

        way.endHold();
        showFramesUntil(before + (kHeld + 1) * kPictureBytes);
        EXPECT_EQ(TexturePage::liveTextureBytes(), before + (kHeld + 1) * kPictureBytes);
    }
}

TEST(ImageLoading, CreatedImageTakesRgbFrames) {
    HeadlessSession session;
    plat::setCanvas(800, 600);
    const plat::Image frame = plat::createImage(4, 2);
    ASSERT_NE(frame, 0);
    const std::uint8_t rgb[] = {10, 20, 30, 10, 20, 30, 0, 0, 0, 0, 0, 0, 0xde, 0xad, 0,   // row 0 (pitch 15)
                                0, 0, 0, 0, 0, 0, 90, 80, 70, 90, 80, 70, 0xbe, 0xef, 0};
    plat::updateImageRGB(frame, rgb, 4, 2, 15);
    plat::setClearColor(0, 0, 255);
    plat::cls();
    plat::drawImageRect(frame, 100, 100, 40, 20);   // each pixel becomes 10 by 10
    const Frame f = finishedFrame();
    EXPECT_TRUE(near(f.at(103, 103), Rgb{10, 20, 30}, 2));
    EXPECT_TRUE(near(f.at(125, 103), Rgb{0, 0, 0}, 2)) << "black is not masked in a frame";
    EXPECT_TRUE(near(f.at(135, 115), Rgb{90, 80, 70}, 2));
    EXPECT_TRUE(near(f.at(145, 115), Rgb{0, 0, 255}, 0));
}

TEST(PngFiles, RoundTripAndAlphaFlag) {
    TempFolder dir;
    plat::RgbaPixels pixels;
    pixels.width = 3;
    pixels.height = 2;
    pixels.bytes = {1, 2, 3, 255, 4, 5, 6, 128, 7, 8, 9, 0, 10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255};
    ASSERT_TRUE(plat::writePng(dir.path() + "p.png", pixels));
    std::vector<std::uint8_t> file;
    ASSERT_TRUE(plat::readWholeFile(dir.path() + "p.png", file));
    plat::RgbaPixels back;
    bool alpha = false;
    ASSERT_TRUE(plat::decodePng(file.data(), file.size(), back, alpha));
    EXPECT_TRUE(alpha);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.bytes, pixels.bytes);
    ASSERT_TRUE(writeFixturePng(dir.path() + "rgb.png", 2, 2, [](int, int) { return rgba(1, 2, 3); }, false));
    ASSERT_TRUE(plat::readWholeFile(dir.path() + "rgb.png", file));
    ASSERT_TRUE(plat::decodePng(file.data(), file.size(), back, alpha));
    EXPECT_FALSE(alpha);
    EXPECT_FALSE(plat::decodePng(file.data(), file.size() / 2, back, alpha)) << "a cut-off file";
}

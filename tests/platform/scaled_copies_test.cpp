// A picture drawn at another size than its own lands the same whether its scaled pixels
// are made for the frame (the first frame that draws it) or kept from the frames before:
// tinted, faded, crossing the frame's edge, with transparent, half and wholly opaque
// parts; and a picture whose pixels change is drawn with the new ones. A large picture
// at its own size, copied by its clear, opaque and mixed tiles, lands as the same picture
// drawn cell by cell in small pieces, each copied whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

constexpr int kSide = 120;
constexpr int kBigSide = 256, kCellSide = 64;

// Colour that changes across the picture, so that scaling shows; alpha by ring: clear at
// the rim, half a little further in, wholly opaque in the middle.
std::uint32_t ringPixel(int x, int y) {
    const int edge = std::min(std::min(x, y), std::min(kSide - 1 - x, kSide - 1 - y));
    const int alpha = edge < 20 ? 0 : edge < 40 ? 128 : 255;
    return rgba(40 + x, 30 + y * 2 % 200, 200 - x, alpha);
}

// The frame drawn over a background of two colours, half of it under a half-clear band.
std::vector<std::uint32_t> DrawnFrame(plat::Image picture, float x, float y, float scale, int tint, float alpha) {
    plat::setClearColor(30, 60, 90);
    plat::cls();
    plat::setColor(220, 180, 40);
    plat::setAlpha(0.5f);
    plat::fillRect(0, 200, 960, 200);
    plat::setColor(tint, 255, tint);
    plat::setAlpha(alpha);
    plat::drawImageEx(picture, x, y, 0, scale, scale);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1.0f);
    return finishedFrame().pixels;
}

// A ring picture side by side times its own size, as ringPixel draws it in kSide.
std::uint32_t bigRingPixel(int x, int y) { return ringPixel(x * kSide / kBigSide, y * kSide / kBigSide); }

// How many pixels two frames differ in.
std::size_t Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace

TEST(ScaledCopies, KeptFromFrameToFrameTheyDrawAsWhenMadeForTheFrame) {
    TempFolder dir;
    ASSERT_TRUE(writeFixturePng(dir.path() + "ring.png", kSide, kSide, ringPixel, true));
    ASSERT_TRUE(writeFixturePng(
        dir.path() + "solid.png", kSide, kSide, [](int x, int y) { return rgba(10 + x, 20 + y, 90); }, false));
    HeadlessSession session(800, 600);
    // The menus' canvas: every picture is drawn shrunk to the window.
    plat::setCanvas(960, 640, 400.0f);
    plat::setAutoMidHandle(true);
    struct Case {
        const char* what;
        const char* file;
        float x, y, scale;
        int tint;
        float alpha;
    } cases[] = {
        {"inside the frame", "ring.png", 300, 300, 1.0f, 255, 1.0f},
        {"enlarged", "ring.png", 300, 300, 2.3f, 255, 1.0f},
        {"tinted", "ring.png", 300, 300, 1.0f, 100, 1.0f},
        {"faded", "ring.png", 300, 300, 1.0f, 255, 0.4f},
        {"across the frame's edge", "ring.png", -30, 20, 1.0f, 255, 1.0f},
        {"wholly opaque", "solid.png", 300, 300, 1.0f, 255, 1.0f},
        {"wholly opaque, faded", "solid.png", 300, 300, 1.0f, 255, 0.4f},
        {"wholly opaque, tinted across the edge", "solid.png", 520, 600, 1.5f, 60, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const plat::Image picture = plat::loadImage(dir.path() + c.file);
        ASSERT_NE(picture, 0);
        const std::vector<std::uint32_t> made = DrawnFrame(picture, c.x, c.y, c.scale, c.tint, c.alpha);
        for (int frame = 1; frame < 4; ++frame)
            EXPECT_EQ(Differing(DrawnFrame(picture, c.x, c.y, c.scale, c.tint, c.alpha), made), 0u) << "frame " << frame;
        plat::freeImage(picture);
    }
}

TEST(ScaledCopies, APictureWhosePixelsChangeIsDrawnWithTheNewOnes) {
    HeadlessSession session(800, 600);
    plat::setCanvas(960, 640, 400.0f);
    plat::setAutoMidHandle(true);
    const auto rgbWithRed = [](int red) {
        std::vector<std::uint8_t> rgb(std::size_t(kSide) * kSide * 3);
        for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::uint8_t(i % 3 == 0 ? red : i % 251);
        return rgb;
    };
    const auto show = [](plat::Image image, const std::vector<std::uint8_t>& rgb) {
        plat::updateImageRGB(image, rgb.data(), kSide, kSide, kSide * 3);
    };
    const plat::Image changing = plat::createImage(kSide, kSide), fresh = plat::createImage(kSide, kSide);
    show(changing, rgbWithRed(40));
    for (int frame = 0; frame < 3; ++frame) DrawnFrame(changing, 300, 300, 1.0f, 255, 1.0f);
    show(changing, rgbWithRed(220));
    show(fresh, rgbWithRed(220));
    EXPECT_EQ(Differing(DrawnFrame(changing, 300, 300, 1.0f, 255, 1.0f), DrawnFrame(fresh, 300, 300, 1.0f, 255, 1.0f)), 0u);
}

TEST(ScaledCopies, ALargePictureCopiedByTilesLandsAsItsCellsCopiedWhole) {
    TempFolder dir;
    ASSERT_TRUE(writeFixturePng(dir.path() + "big.png", kBigSide, kBigSide, bigRingPixel, true));
    HeadlessSession session(800, 600);
    plat::setCanvas(800, 600);
    plat::setAutoMidHandle(true);
    const plat::Image whole = plat::loadImage(dir.path() + "big.png");
    const plat::Image cells = plat::loadStrip(dir.path() + "big.png", kCellSide, kCellSide, 0,
                                              (kBigSide / kCellSide) * (kBigSide / kCellSide));
    ASSERT_NE(whole, 0);
    ASSERT_NE(cells, 0);
    struct Case {
        const char* what;
        float x, y;   // the whole picture's centre
        int tint;
        float alpha;
    } cases[] = {
        {"inside the frame", 400, 300, 255, 1.0f},
        {"tinted", 400, 300, 90, 1.0f},
        {"faded", 400, 300, 255, 0.5f},
        {"across the frame's corner", 780, 590, 255, 1.0f},
        {"across the left and top edges", 20, 10, 255, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint32_t> byTiles = DrawnFrame(whole, c.x, c.y, 1.0f, c.tint, c.alpha);
        plat::setClearColor(30, 60, 90);
        plat::cls();
        plat::setColor(220, 180, 40);
        plat::setAlpha(0.5f);
        plat::fillRect(0, 200, 960, 200);
        plat::setColor(c.tint, 255, c.tint);
        plat::setAlpha(c.alpha);
        const int across = kBigSide / kCellSide;
        const float left = c.x - kBigSide / 2, top = c.y - kBigSide / 2;
        for (int cell = 0; cell < across * across; ++cell)
            plat::drawImage(cells, left + float(cell % across * kCellSide + kCellSide / 2),
                            top + float(cell / across * kCellSide + kCellSide / 2), cell);
        plat::setColor(255, 255, 255);
        plat::setAlpha(1.0f);
        EXPECT_EQ(Differing(finishedFrame().pixels, byTiles), 0u);
    }
}

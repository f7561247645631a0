// Text drawn after a picture that fell outside the frame keeps its own glyphs in a real
// window, whose renderer binds textures on the graphics card: a picture's change of
// scale mode used to leave its texture bound there, and the next label sampled it.
// Without a display the test runs itself again under a virtual one when it can.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/layers.h"
#include "support/test_support.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
const std::string kLabel = "TIER IV";
constexpr float kLabelX = 100, kFirstY = 100, kSecondY = 200;
constexpr int kLabelBoxW = 200, kLabelBoxH = 40;

// A picture of one colour, pure red.
plat::Image RedPicture() {
    constexpr int kSide = 64;
    const plat::Image image = plat::createImage(kSide, kSide);
    std::vector<std::uint8_t> rgb(std::size_t(kSide) * kSide * 3, 0);
    for (std::size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 255;
    plat::updateImageRGB(image, rgb.data(), kSide, kSide, kSide * 3);
    return image;
}

// The label's box in the frame being drawn, as 0xRRGGBB pixels.
std::vector<std::uint32_t> LabelBox(float y) {
    int w = 0, h = 0;
    const std::vector<std::uint32_t> frame = plat::readFrame(w, h);
    std::vector<std::uint32_t> box;
    for (int dy = 0; dy < kLabelBoxH && int(y) + dy < h; ++dy)
        for (int dx = 0; dx < kLabelBoxW && int(kLabelX) + dx < w; ++dx)
            box.push_back(frame[std::size_t(int(y) + dy) * std::size_t(w) + std::size_t(int(kLabelX) + dx)] & 0xFFFFFF);
    return box;
}

// One frame: a label, the picture (on the frame or far off it, whole or scaled), the label again.
void DrawFrame(plat::Font font, plat::Image picture, bool onFrame, float scale) {
    plat::setClearColor(0, 0, 40);
    plat::cls();
    plat::setFont(font);
    plat::setColor(255, 255, 255);
    plat::drawText(kLabelX, kFirstY, kLabel);
    const float at = onFrame ? 400.0f : -5000.0f;
    plat::drawImageEx(picture, at, at, 0, scale, scale);
    plat::setColor(255, 255, 255);
    plat::drawText(kLabelX, kSecondY, kLabel);
}

void DrawLabelsAroundAPicture(bool software);

}  // namespace

TEST(TextureBinding, ALabelAfterAPictureOffTheFrameShowsItsOwnGlyphsInARealWindow) {
    const auto where = testing_support::runWithAWindow("test_platform", "TextureBinding.*");
    if (where == testing_support::WindowRun::Elsewhere) return;
    // Each renderer a window may draw with: OpenGL on a graphics card, SDL's own where
    // OpenGL would be drawn in software.
    for (const bool software : {false, true}) {
        SCOPED_TRACE(software ? "software" : "opengl");
        setenv("KESTROVA_RENDERER", software ? "software" : "opengl", 1);
        DrawLabelsAroundAPicture(software);
    }
    unsetenv("KESTROVA_RENDERER");
}

namespace {

void DrawLabelsAroundAPicture(bool software) {
    plat::init(plat::Backend::Window);
    ASSERT_TRUE(plat::openDisplay({kWidth, kHeight, false, false, false}));
    ASSERT_EQ(plat::detail::softwareRenderer(), software) << "the window draws with the renderer asked for";
    testing_support::keepOpenGlDriverLoaded();
    const plat::Font font = plat::loadFont(std::string(KESTROVA_FONT_DIR) + "/LiberationSans-Bold.ttf", 20, true, false);
    ASSERT_NE(font, 0);
    const plat::Image picture = RedPicture();
    // As the strip scrolls: the picture on the frame at its own size, then off it and scaled
    // (its scale mode changes), then on it again.
    const struct {
        bool onFrame;
        float scale;
    } frames[] = {{true, 1.0f}, {false, 1.5f}, {false, 1.0f}, {true, 1.5f}, {false, 1.0f}};
    for (const auto& f : frames) {
        SCOPED_TRACE(std::string(f.onFrame ? "on the frame" : "off the frame") + " at scale " + std::to_string(f.scale));
        DrawFrame(font, picture, f.onFrame, f.scale);
        const std::vector<std::uint32_t> first = LabelBox(kFirstY), second = LabelBox(kSecondY);
        EXPECT_EQ(second, first) << "the second label does not look like the first";
        plat::flip();
    }
    plat::shutdown();
}

}  // namespace

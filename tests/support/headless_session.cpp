/*
 * Brings the platform up on its headless backend for one test and down again when the session
 * ends, reads the finished frame back as packed pixels, and writes PNG fixtures from a per-pixel
 * function.
 */
#include "support/headless_session.h"

#include <cstdlib>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/png_codec.h"

namespace testing_support {

HeadlessSession::HeadlessSession(int width, int height, const std::string& script, plat::headless::Options options) {
    // The script goes into the options before they are configured, then the headless backend
    // starts and the display opens at the requested size.
    options.script = script;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    plat::openDisplay(plat::DisplayRequest{width, height, false, false});
}

HeadlessSession::~HeadlessSession() { plat::shutdown(); }

Rgb Frame::at(int x, int y) const {
    // Outside the frame every channel is -1, a value no real pixel's channels (0 to 255) can hold.
    if (x < 0 || y < 0 || x >= width || y >= height) return Rgb{-1, -1, -1};
    const std::uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    // Pixels are row-major and packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
    // 7: 0x00FF8000 reads as {255, 128, 0}.
    return Rgb{int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
}

Frame finishedFrame() {
    plat::flip();
    Frame f;
    f.pixels = plat::readFrame(f.width, f.height);
    return f;
}

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

bool writeFixturePng(const std::string& path, int width, int height,
                     const std::function<std::uint32_t(int x, int y)>& pixel, bool withAlpha) {
    plat::RgbaPixels image;
    image.width = width;
    image.height = height;
    image.bytes.resize(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixel(x, y);
            std::uint8_t* out = &image.bytes[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            // c = 0 shifts by 24, so the bytes come out R, G, B, A in rgba's order: rgba(10, 20,
            // 30) gives 10, 20, 30, 255.
            for (int c = 0; c < 4; ++c) out[c] = std::uint8_t(p >> (24 - 8 * c));
        }
    std::vector<std::uint8_t> encoded;
    // The file is written only when encoding succeeds; either failing gives false.
    return plat::encodePng(image, encoded, withAlpha) && plat::writeFileAtomic(path, encoded.data(), encoded.size());
}

}  // namespace testing_support

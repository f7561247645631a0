#include "support/headless_session.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"

extern const unsigned char kestrova_font1[];
extern const std::size_t kestrova_font1_size;
extern const unsigned char kestrova_font2[];
extern const std::size_t kestrova_font2_size;

namespace testing_support {

HeadlessSession::HeadlessSession(int width, int height, const std::string& script, plat::headless::Options options) {
    options.script = script;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    plat::openDisplay(plat::DisplayRequest{width, height, false, false});
}

HeadlessSession::~HeadlessSession() { plat::shutdown(); }

void registerGameFonts() {
    plat::registerEmbeddedFile("font1.ttf", kestrova_font1, kestrova_font1_size);
    plat::registerEmbeddedFile("font2.ttf", kestrova_font2, kestrova_font2_size);
}

Rgb Frame::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Rgb{-1, -1, -1};
    const std::uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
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
    const int channels = withAlpha ? 4 : 3;
    std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height) * std::size_t(channels));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixel(x, y);
            std::uint8_t* out = &bytes[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * std::size_t(channels)];
            for (int c = 0; c < channels; ++c) out[c] = std::uint8_t(p >> (24 - 8 * c));
        }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

}  // namespace testing_support

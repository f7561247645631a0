#include "common/cairo_png.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/files.h"

namespace datagen {

namespace {

// cairo keeps premultiplied 0xAARRGGBB words; PNG wants straight RGBA bytes.
std::vector<std::uint8_t> straightRgba(cairo_surface_t* surface, int& width, int& height) {
    cairo_surface_flush(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> out(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* o = &out[(std::size_t(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (p >> (16 - 8 * c)) & 255;
                o[c] = a == 0 ? 0 : std::uint8_t(std::min(255u, (v * 255 + a / 2) / a));
            }
            o[3] = std::uint8_t(a);
        }
    }
    return out;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && !plat::makeFolders(path.substr(0, slash))) {
        std::fprintf(stderr, "cannot create the folder of %s\n", path.c_str());
        return false;
    }
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgba = straightRgba(surface, width, height);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

}  // namespace datagen

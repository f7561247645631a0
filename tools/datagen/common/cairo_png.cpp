#include "common/cairo_png.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/png_codec.h"

namespace datagen {

namespace {

// cairo keeps premultiplied 0xAARRGGBB words (the top byte unused in RGB24); PNG wants
// straight RGBA bytes.
plat::RgbaPixels straightRgba(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    plat::RgbaPixels out;
    out.width = cairo_image_surface_get_width(surface);
    out.height = cairo_image_surface_get_height(surface);
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    out.bytes.resize(std::size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < out.width; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = opaque ? 255 : p >> 24;
            std::uint8_t* o = &out.bytes[(std::size_t(y) * out.width + x) * 4];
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
    // A plain write: the generated folder is made again whenever a run is cut short, so
    // it needs none of the game's flushed, atomic saves (which would cost a disk flush
    // for each of some hundreds of files).
    std::vector<std::uint8_t> encoded;
    FILE* file = nullptr;
    bool ok = plat::encodePng(straightRgba(surface), encoded) && (file = std::fopen(path.c_str(), "wb")) != nullptr;
    if (file) ok = std::fwrite(encoded.data(), 1, encoded.size(), file) == encoded.size() && ok;
    if (file) ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace datagen

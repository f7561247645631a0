/*
 * Fills a dolltest::Image from the platform PNG decoder, moving the decoded bytes in rather than
 * copying them.
 */
#include "doll_png.h"

#include "platform/png_codec.h"

namespace dolltest {

bool readPng(const std::string& path, Image& out) {
    plat::RgbaPixels pixels;
    if (!plat::readPng(path, pixels, out.hasAlpha)) return false;
    out.width = pixels.width;
    out.height = pixels.height;
    out.rgba = std::move(pixels.bytes);
    return true;
}

}  // namespace dolltest

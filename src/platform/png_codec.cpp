/*
 * Converts between PNG file bytes and packed 8-bit RGBA pixels through libpng's simplified
 * png_image interface. Decoding reads the header, notes whether the file carries alpha, then has
 * libpng convert the image to RGBA. Encoding checks the size, can drop alpha into an RGB copy,
 * measures the output and then writes it. The file wrappers join these calls to readWholeFile and
 * writeFileAtomic.
 */
#include "platform/png_codec.h"

#include <png.h>

#include <cstring>

#include "platform/files.h"

namespace plat {

bool decodePng(const std::uint8_t* data, std::size_t size, RgbaPixels& out, bool& hasAlpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    // libpng reports a transparency chunk as an alpha flag too, which is what we want:
    // only files with no transparency information at all are masked on black.
    hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // hasAlpha is taken before this point; setting RGBA here makes finish_read convert any source
    // format to four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    RgbaPixels pixels;
    pixels.width = static_cast<int>(image.width);
    pixels.height = static_cast<int>(image.height);
    // In RGBA, PNG_IMAGE_SIZE is width * height * 4, so a 3x2 image needs 24 bytes.
    pixels.bytes.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    // out is replaced only on success.
    out = std::move(pixels);
    return true;
}

bool readPng(const std::string& path, RgbaPixels& out, bool& hasAlpha) {
    std::vector<std::uint8_t> file;
    return readWholeFile(path, file) && decodePng(file.data(), file.size(), out, hasAlpha);
}

bool encodePng(const RgbaPixels& pixels, std::vector<std::uint8_t>& out, bool withAlpha) {
    // A 2x2 image needs at least 16 bytes.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.bytes.size() < std::size_t(pixels.width) * std::size_t(pixels.height) * 4)
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    const std::uint8_t* rows = pixels.bytes.data();
    std::vector<std::uint8_t> rgb;
    if (!withAlpha) {
        image.format = PNG_FORMAT_RGB;
        rgb.resize(std::size_t(pixels.width) * std::size_t(pixels.height) * 3);
        // Keeps the first three of each four bytes, so pixel i's colour lands at i * 3.
        for (std::size_t i = 0; i < rgb.size() / 3; ++i) std::memcpy(&rgb[i * 3], &pixels.bytes[i * 4], 3);
        rows = rgb.data();
    }
    png_alloc_size_t size = 0;
    // The first call only measures; the write then sets size to the real length, hence the second
    // resize.
    if (!png_image_write_get_memory_size(image, size, 0, rows, 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rows, 0, nullptr)) return false;
    out.resize(size);
    return true;
}

bool writePng(const std::string& path, const RgbaPixels& pixels) {
    std::vector<std::uint8_t> encoded;
    return encodePng(pixels, encoded) && writeFileAtomic(path, encoded.data(), encoded.size());
}

}  // namespace plat

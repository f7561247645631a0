/*
 * Decodes a PNG through the platform codec into 8-bit RGBA and measures brightness over it,
 * weighting each pixel by its alpha.
 */
#include "decoded_png.h"

#include "platform/png_codec.h"

DecodedPng DecodedPng::read(const std::string& path) {
    DecodedPng out;
    plat::RgbaPixels pixels;
    // When decoding fails, the result keeps ok false and a zero size.
    if (!plat::readPng(path, pixels, out.fileHasAlpha)) return out;
    out.width = pixels.width;
    out.height = pixels.height;
    out.rgba.assign(pixels.bytes.begin(), pixels.bytes.end());
    out.ok = true;
    return out;
}

double DecodedPng::luminance(int x, int y) const {
    // Four bytes per pixel, row by row; there is no bounds check, so callers keep x and y inside
    // the picture.
    const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

double DecodedPng::meanLuminance(int x0, int y0, int x1, int y1) const {
    double sum = 0, weight = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // A transparent pixel adds nothing; a rectangle that is wholly transparent gives 0.
            const double a = alpha(x, y) / 255.0;
            sum += luminance(x, y) * a;
            weight += a;
        }
    return weight > 0 ? sum / weight : 0;
}

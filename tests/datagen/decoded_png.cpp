#include "decoded_png.h"

#include <png.h>

#include <cstring>

DecodedPng DecodedPng::read(const std::string& path) {
    DecodedPng out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    out.fileHasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return out;
    }
    out.ok = true;
    return out;
}

double DecodedPng::luminance(int x, int y) const {
    const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

double DecodedPng::meanLuminance(int x0, int y0, int x1, int y1) const {
    double sum = 0, weight = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double a = alpha(x, y) / 255.0;
            sum += luminance(x, y) * a;
            weight += a;
        }
    return weight > 0 ? sum / weight : 0;
}

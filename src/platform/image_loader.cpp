// Loading images: PNG decode, the black mask for files without transparency of their
// own, and cutting strips into cells.
#include <cstring>

#include "platform/display.h"
#include "platform/image_store.h"
#include "platform/png_codec.h"

namespace plat {
namespace {

// A file without transparency shows pure black as see-through.
void maskBlack(RgbaPixels& pixels) {
    for (std::size_t i = 0; i + 3 < pixels.bytes.size(); i += 4) {
        std::uint8_t* p = &pixels.bytes[i];
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) p[3] = 0;
    }
}

// Gives every fully transparent pixel the average colour of its visible neighbours.
// Filtering blends a visible pixel with its transparent neighbour; without this the
// neighbour's hidden colour (usually black) shows as a dark fringe round every sprite.
void bleedIntoTransparent(RgbaPixels& pixels) {
    const int w = pixels.width, h = pixels.height;
    const std::vector<std::uint8_t> src = pixels.bytes;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &pixels.bytes[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            if (p[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::uint8_t* q = &src[(std::size_t(ny) * std::size_t(w) + std::size_t(nx)) * 4];
                    if (q[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += q[c];
                    ++n;
                }
            }
            if (n == 0) continue;
            for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(sum[c] / n);
        }
    }
}

bool readPicture(const std::string& path, RgbaPixels& pixels) {
    bool hasAlpha = false;
    if (!readPng(path, pixels, hasAlpha)) return false;
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    if (!hasAlpha) maskBlack(pixels);
    bleedIntoTransparent(pixels);
    return true;
}

}  // namespace

Image loadImage(const std::string& path) {
    RgbaPixels pixels;
    if (!readPicture(path, pixels)) return 0;
    return detail::addImage(detail::buildImage(pixels, pixels.width, pixels.height, 0, 1, 1, false));
}

Image loadStrip(const std::string& path, int cellWidth, int cellHeight, int first, int count) {
    if (cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) return 0;
    RgbaPixels pixels;
    if (!readPicture(path, pixels)) return 0;
    const long long held = static_cast<long long>(pixels.width / cellWidth) * (pixels.height / cellHeight);
    if (held < static_cast<long long>(first) + count) return 0;
    return detail::addImage(detail::buildImage(pixels, cellWidth, cellHeight, first, count, 1, false));
}

Image createImage(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    RgbaPixels blank;
    blank.width = width;
    blank.height = height;
    blank.bytes.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    // No border: the whole image is rewritten frame by frame and always drawn whole.
    return detail::addImage(detail::buildImage(blank, width, height, 0, 1, 0, true));
}

void updateImageRGB(Image image, const std::uint8_t* rgb, int width, int height, int pitch) {
    detail::ImageRec* rec = detail::findImage(image);
    if (!rec || !rgb || rec->pages.size() != 1 || rec->border != 0) return;
    detail::TexturePage& page = *rec->pages[0];
    const int w = std::min(width, page.width());
    const int h = std::min(height, page.height());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = rgb + std::ptrdiff_t(y) * pitch;
        std::uint8_t* dst = page.pixels() + std::size_t(y) * std::size_t(page.width()) * 4;
        for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = src[x * 3 + 0];
            dst[x * 4 + 1] = src[x * 3 + 1];
            dst[x * 4 + 2] = src[x * 3 + 2];
            dst[x * 4 + 3] = 255;
        }
    }
    page.upload();
}

}  // namespace plat

#include "platform/image_store.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace plat::detail {
namespace {
std::vector<std::unique_ptr<ImageRec>> g_images;   // handle = index + 1; freed entries stay null
bool g_autoMidHandle = false;
}  // namespace

bool ImageRec::cellSource(int cell, TexturePage*& page, SDL_Rect& rect) const {
    if (cell < 0 || cell >= cells) return false;
    const int p = cell / cellsPerPage;
    const int inPage = cell % cellsPerPage;
    page = pages[std::size_t(p)].get();
    rect.x = (inPage % columns) * (cellW + 2 * border) + border;
    rect.y = (inPage / columns) * (cellH + 2 * border) + border;
    rect.w = cellW;
    rect.h = cellH;
    return true;
}

std::unique_ptr<ImageRec> buildImage(const RgbaPixels& pixels, int cellW, int cellH, int first, int count,
                                     int border, bool streaming) {
    auto image = std::make_unique<ImageRec>();
    image->cellW = cellW;
    image->cellH = cellH;
    image->cells = count;
    image->border = border;
    const int strideX = cellW + 2 * border;
    const int strideY = cellH + 2 * border;
    image->columns = std::clamp(kMaxPageSide / strideX, 1, count);
    const int rowsPerPage = std::max(1, kMaxPageSide / strideY);
    image->cellsPerPage = image->columns * rowsPerPage;
    const int across = pixels.width / cellW;

    for (int start = 0; start < count; start += image->cellsPerPage) {
        const int n = std::min(image->cellsPerPage, count - start);
        const int rows = (n + image->columns - 1) / image->columns;
        auto page = std::make_unique<TexturePage>(std::min(n, image->columns) * strideX, rows * strideY, streaming);
        std::uint8_t* dst = page->pixels();
        const int pageW = page->width();
        for (int i = 0; i < n; ++i) {
            const int cell = first + start + i;
            const int sx0 = (cell % across) * cellW;
            const int sy0 = (cell / across) * cellH;
            const int dx0 = (i % image->columns) * strideX;
            const int dy0 = (i / image->columns) * strideY;
            // Each border pixel repeats the nearest edge pixel of its own cell.
            for (int y = 0; y < strideY; ++y) {
                const int sy = sy0 + std::clamp(y - border, 0, cellH - 1);
                const std::uint8_t* srcRow = pixels.bytes.data() + (std::size_t(sy) * std::size_t(pixels.width)) * 4;
                std::uint8_t* dstRow = dst + (std::size_t(dy0 + y) * std::size_t(pageW) + std::size_t(dx0)) * 4;
                for (int x = 0; x < strideX; ++x) {
                    const int sx = sx0 + std::clamp(x - border, 0, cellW - 1);
                    std::memcpy(dstRow + std::size_t(x) * 4, srcRow + std::size_t(sx) * 4, 4);
                }
            }
        }
        image->pages.push_back(std::move(page));
    }
    placeHandle(*image);
    return image;
}

void placeHandle(ImageRec& image) {
    // The whole-pixel centre (rounded down for odd sizes): drawn at a whole position on a
    // 1:1 canvas, every pixel lands on a pixel and filtering leaves it sharp.
    image.handleX = g_autoMidHandle ? float(image.cellW / 2) : 0.0f;
    image.handleY = g_autoMidHandle ? float(image.cellH / 2) : 0.0f;
}

Image addImage(std::unique_ptr<ImageRec> image) {
    g_images.push_back(std::move(image));
    return Image(g_images.size());
}

ImageRec* findImage(Image image) {
    if (image <= 0 || std::size_t(image) > g_images.size()) return nullptr;
    return g_images[std::size_t(image) - 1].get();
}

void freeAllImages() {
    g_images.clear();
    g_autoMidHandle = false;
}

}  // namespace plat::detail

namespace plat {

void setAutoMidHandle(bool on) { detail::g_autoMidHandle = on; }

void freeImage(Image image) {
    if (detail::findImage(image)) detail::g_images[std::size_t(image) - 1].reset();
}

bool imageValid(Image image) { return detail::findImage(image) != nullptr; }

int imageWidth(Image image) {
    const auto* rec = detail::findImage(image);
    return rec ? rec->cellW : 0;
}

int imageHeight(Image image) {
    const auto* rec = detail::findImage(image);
    return rec ? rec->cellH : 0;
}

int imageCells(Image image) {
    const auto* rec = detail::findImage(image);
    return rec ? rec->cells : 0;
}

int liveImageCount() {
    return int(std::count_if(detail::g_images.begin(), detail::g_images.end(), [](const auto& p) { return p != nullptr; }));
}

}  // namespace plat

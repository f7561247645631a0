#include "platform/image_store.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/decode_pool.h"
#include "platform/files.h"

namespace plat::detail {
namespace {
std::vector<std::unique_ptr<ImageRec>> g_images;   // handle = index + 1; freed entries stay null
bool g_autoMidHandle = false;
}  // namespace

PictureSource::PictureSource(std::string path, std::vector<std::uint8_t> bytes, int pages)
    : path_(std::move(path)), pagesWaiting_(pages) {
    auto task = std::make_shared<std::packaged_task<std::shared_ptr<const RgbaPixels>()>>(
        [bytes = std::move(bytes)]() -> std::shared_ptr<const RgbaPixels> {
            auto pixels = std::make_shared<RgbaPixels>();
            if (!decodePicture(bytes, *pixels)) return nullptr;
            return pixels;
        });
    decoding_ = task->get_future().share();
    runInBackground([task] { (*task)(); });
}

std::shared_ptr<const RgbaPixels> PictureSource::pixels() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (decoding_.valid()) {
        held_ = decoding_.get();
        decoding_ = {};
        failed_ = held_ == nullptr;
    }
    if (held_) return held_;
    if (failed_) return nullptr;
    if (auto again = again_.lock()) return again;
    std::vector<std::uint8_t> bytes;
    auto pixels = std::make_shared<RgbaPixels>();
    if (!readWholeFile(path_, bytes) || !decodePicture(bytes, *pixels)) {
        failed_ = true;
        return nullptr;
    }
    again_ = pixels;
    return pixels;
}

void PictureSource::pageSent() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pagesWaiting_ > 0 && --pagesWaiting_ == 0) held_.reset();
}

bool PictureSource::readyToSend() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (decoding_.valid()) return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return held_ != nullptr;
}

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

namespace {

// Lays out count cells on pages (no pixels yet).
void layOut(ImageRec& image, int cellW, int cellH, int count, int border) {
    image.cellW = cellW;
    image.cellH = cellH;
    image.cells = count;
    image.border = border;
    image.columns = std::clamp(kMaxPageSide / (cellW + 2 * border), 1, count);
    const int rowsPerPage = std::max(1, kMaxPageSide / (cellH + 2 * border));
    image.cellsPerPage = image.columns * rowsPerPage;
}

int pageCount(const ImageRec& image) { return (image.cells + image.cellsPerPage - 1) / image.cellsPerPage; }

void pageSize(const ImageRec& image, int page, int& width, int& height) {
    const int n = std::min(image.cellsPerPage, image.cells - page * image.cellsPerPage);
    const int rows = (n + image.columns - 1) / image.columns;
    width = std::min(n, image.columns) * (image.cellW + 2 * image.border);
    height = rows * (image.cellH + 2 * image.border);
}

// Copies the cells of one page out of the picture (cells first, first + 1, ... of it).
void copyCells(const ImageRec& image, int page, const RgbaPixels& pixels, int first, std::uint8_t* dst, int pageW) {
    const int strideX = image.cellW + 2 * image.border;
    const int strideY = image.cellH + 2 * image.border;
    const int start = page * image.cellsPerPage;
    const int n = std::min(image.cellsPerPage, image.cells - start);
    const int across = pixels.width / image.cellW;
    for (int i = 0; i < n; ++i) {
        const int cell = first + start + i;
        const int sx0 = (cell % across) * image.cellW;
        const int sy0 = (cell / across) * image.cellH;
        const int dx0 = (i % image.columns) * strideX;
        const int dy0 = (i / image.columns) * strideY;
        // Each border pixel repeats the nearest edge pixel of its own cell.
        for (int y = 0; y < strideY; ++y) {
            const int sy = sy0 + std::clamp(y - image.border, 0, image.cellH - 1);
            const std::uint8_t* srcRow = pixels.bytes.data() + (std::size_t(sy) * std::size_t(pixels.width)) * 4;
            std::uint8_t* dstRow = dst + (std::size_t(dy0 + y) * std::size_t(pageW) + std::size_t(dx0)) * 4;
            for (int x = 0; x < strideX; ++x) {
                const int sx = sx0 + std::clamp(x - image.border, 0, image.cellW - 1);
                std::memcpy(dstRow + std::size_t(x) * 4, srcRow + std::size_t(sx) * 4, 4);
            }
        }
    }
}

}  // namespace

int pageCountFor(int cellW, int cellH, int count, int border) {
    ImageRec image;
    layOut(image, cellW, cellH, count, border);
    return pageCount(image);
}

std::unique_ptr<ImageRec> buildImage(const RgbaPixels& pixels, int cellW, int cellH, int first, int count,
                                     int border, bool streaming) {
    auto image = std::make_unique<ImageRec>();
    layOut(*image, cellW, cellH, count, border);
    for (int p = 0; p < pageCount(*image); ++p) {
        int w = 0, h = 0;
        pageSize(*image, p, w, h);
        auto page = std::make_unique<TexturePage>(w, h, streaming);
        copyCells(*image, p, pixels, first, page->pixels(), page->width());
        image->pages.push_back(std::move(page));
    }
    placeHandle(*image);
    return image;
}

std::unique_ptr<ImageRec> planImage(std::shared_ptr<PictureSource> source, int fileWidth, int cellW, int cellH,
                                    int first, int count, int border) {
    auto image = std::make_unique<ImageRec>();
    layOut(*image, cellW, cellH, count, border);
    const ImageRec* rec = image.get();   // the pages live inside it
    for (int p = 0; p < pageCount(*image); ++p) {
        int w = 0, h = 0;
        pageSize(*image, p, w, h);
        auto fill = [rec, source, p, first, fileWidth, w](std::vector<std::uint8_t>& rgba) {
            const std::shared_ptr<const RgbaPixels> pixels = source->pixels();
            if (!pixels || pixels->width != fileWidth) return false;
            copyCells(*rec, p, *pixels, first, rgba.data(), w);
            return true;
        };
        image->pages.push_back(std::make_unique<TexturePage>(w, h, fill, [source] { source->pageSent(); }));
    }
    image->source = std::move(source);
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

void sendDecodedPictures() {
    for (const auto& rec : g_images)
        if (rec && rec->source && rec->source->readyToSend())
            for (const auto& page : rec->pages) page->texture();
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

#include "platform/image_store.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>

#include "platform/app.h"
#include "platform/decode_pool.h"
#include "platform/files.h"
#include "platform/layers.h"

namespace plat::detail {
namespace {
std::vector<std::unique_ptr<ImageRec>> g_images;   // handle = index + 1; freed entries stay null
bool g_autoMidHandle = false;

// Pictures decoding ahead of their loads, until loaded or until every image goes.
struct DecodedAhead {
    std::string path;
    CellGrid grid;
    std::shared_ptr<PictureSource> source;

    bool matches(const std::string& p, const CellGrid& g) const {
        return path == p && grid.cellW == g.cellW && grid.cellH == g.cellH && grid.first == g.first &&
               grid.count == g.count;
    }
};
std::vector<DecodedAhead> g_decodedAhead;

// Start-up's hold (holdPictureDecoding): the pictures loaded while it lasts, in the order
// they were loaded, and whether it ends once the next frame is shown.
bool g_holding = false;
bool g_holdEndsAfterFrame = false;
std::vector<std::weak_ptr<PictureSource>> g_held;
// What the hold kept, once its end has set it decoding, until every one has reached its
// textures: their decoded copies are freed on the workers' own heaps, which keep what is
// freed until it is handed back.
std::vector<std::weak_ptr<PictureSource>> g_heldDecoding;

// Ends the hold: what it kept decodes on the workers, the first loaded first.
void endHold() {
    g_holding = false;
    g_holdEndsAfterFrame = false;
    for (const std::weak_ptr<PictureSource>& held : g_held)
        if (const std::shared_ptr<PictureSource> source = held.lock()) {
            source->decodeInBackground();
            g_heldDecoding.push_back(held);
        }
    g_held.clear();
}

// Once all that the hold kept is in, the memory its decoding freed goes back at once.
void handBackOnceTheHeldAreIn() {
    if (g_heldDecoding.empty()) return;
    for (const std::weak_ptr<PictureSource>& held : g_heldDecoding)
        if (const std::shared_ptr<PictureSource> source = held.lock(); source && source->stillLoading()) return;
    g_heldDecoding.clear();
    trimHeaps();
}

// See-through pixels kept round what a cell shows. The first ring carries the colour
// bled out of the visible edge; the second is as the file has it, which is what linear
// filtering at the edge of the first ring reads.
constexpr int kShownMargin = 2;

// How often a wait for a worker's decoding takes in events.
constexpr auto kDecodingPoll = std::chrono::milliseconds(20);

// Lays the kept rectangles (with their borders), in the given order, onto pages in
// shelves at most shelfWidth wide and at most kMaxPageSide tall, unless one rectangle is
// larger by itself. Returns the pages' total area.
std::int64_t shelve(PackedPicture& packed, const std::vector<std::size_t>& order, int border, int shelfWidth) {
    packed.pages.clear();
    int x = 0, y = 0, shelfH = 0;
    for (std::size_t k : order) {
        CellPlace& p = packed.places[k];
        if (p.onPage.w <= 0) continue;
        const int w = p.onPage.w + 2 * border, h = p.onPage.h + 2 * border;
        if (packed.pages.empty()) packed.pages.emplace_back();
        if (x > 0 && x + w > shelfWidth) {   // next shelf
            x = 0;
            y += shelfH;
            shelfH = 0;
        }
        if (y > 0 && y + h > kMaxPageSide) {   // next page
            packed.pages.emplace_back();
            x = y = shelfH = 0;
        }
        p.page = int(packed.pages.size()) - 1;
        p.onPage.x = x + border;
        p.onPage.y = y + border;
        x += w;
        shelfH = std::max(shelfH, h);
        PackedPicture::Page& page = packed.pages.back();
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + shelfH);
    }
    std::int64_t area = 0;
    for (const PackedPicture::Page& page : packed.pages) area += std::int64_t(page.width) * page.height;
    return area;
}

// Packs the kept rectangles onto pages in shelves, tallest first so the shelves waste
// little. The shelf width decides how much is lost at the end of the shelves and below
// the last one: of a few widths (those that close the first shelf after each rectangle,
// and some spread between the widest rectangle and a single shelf), the one that gives
// the least page area wins; a strip's pages are held for the whole match.
void packPlaces(PackedPicture& packed, int border) {
    const std::vector<CellPlace>& places = packed.places;
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return places[a].onPage.h > places[b].onPage.h; });
    int widest = 1;
    std::int64_t oneShelf = 0;
    std::vector<int> widths;
    for (std::size_t k : order) {
        if (places[k].onPage.w <= 0) continue;
        const int w = places[k].onPage.w + 2 * border;
        widest = std::max(widest, w);
        oneShelf += w;
        if (oneShelf <= kMaxPageSide) widths.push_back(int(oneShelf));
    }
    const int narrowest = std::min(widest, kMaxPageSide);
    const int widestShelf = int(std::clamp<std::int64_t>(oneShelf, narrowest, kMaxPageSide));
    constexpr int kSpreadWidths = 32;
    for (int i = 0; i <= kSpreadWidths; ++i)
        widths.push_back(narrowest + int(std::int64_t(widestShelf - narrowest) * i / kSpreadWidths));
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());

    PackedPicture trial;
    trial.places = places;
    int best = widestShelf;
    std::int64_t bestArea = -1;
    for (int w : widths) {
        if (w < narrowest) continue;
        const std::int64_t area = shelve(trial, order, border, w);
        if (bestArea < 0 || area < bestArea) {
            bestArea = area;
            best = w;
        }
    }
    shelve(packed, order, border, best);
}

// Copies the kept rectangles out of the picture onto their pages; each border pixel
// repeats the nearest edge pixel of its own rectangle.
void copyCells(PackedPicture& packed, int border, const CellGrid& grid, const RgbaPixels& pixels) {
    for (PackedPicture::Page& page : packed.pages)
        page.pixels.assign(std::size_t(page.width) * std::size_t(page.height) * 4, 0);
    const int across = std::max(1, pixels.width / grid.cellW);
    for (std::size_t i = 0; i < packed.places.size(); ++i) {
        const CellPlace& p = packed.places[i];
        if (p.page < 0) continue;
        PackedPicture::Page& page = packed.pages[std::size_t(p.page)];
        const int cell = grid.first + int(i);
        const int sx0 = (cell % across) * grid.cellW + p.cellX;
        const int sy0 = (cell / across) * grid.cellH + p.cellY;
        const int dx0 = p.onPage.x - border, dy0 = p.onPage.y - border;
        for (int y = 0; y < p.onPage.h + 2 * border; ++y) {
            const int sy = sy0 + std::clamp(y - border, 0, p.onPage.h - 1);
            const std::uint8_t* srcRow = pixels.bytes.data() + (std::size_t(sy) * std::size_t(pixels.width)) * 4;
            std::uint8_t* dstRow =
                page.pixels.data() + (std::size_t(dy0 + y) * std::size_t(page.width) + std::size_t(dx0)) * 4;
            for (int x = 0; x < p.onPage.w + 2 * border; ++x) {
                const int sx = sx0 + std::clamp(x - border, 0, p.onPage.w - 1);
                std::memcpy(dstRow + std::size_t(x) * 4, srcRow + std::size_t(sx) * 4, 4);
            }
        }
    }
}

std::shared_ptr<PackedPicture> decodeAndPack(const std::string& path, const CellGrid& grid, int border) {
    RgbaPixels pixels;
    {
        std::vector<std::uint8_t> bytes;
        if (!readWholeFile(path, bytes) || !decodePicture(bytes, pixels)) return nullptr;
    }
    auto packed = std::make_shared<PackedPicture>(packPicture(pixels, grid, border, false));
    // Here, on the worker, rather than on the drawing thread when the page is sent.
    for (PackedPicture::Page& page : packed->pages) page.tiles = classifyAlpha(page.pixels.data(), page.width, page.height);
    return packed;
}

}  // namespace

std::vector<PixelRect> shownParts(const RgbaPixels& pixels, const CellGrid& grid) {
    std::vector<PixelRect> shown;
    const int across = grid.cellW > 0 ? pixels.width / grid.cellW : 0;
    for (int i = 0; i < grid.count; ++i) {
        const int cell = grid.first + i;
        const int x0 = across > 0 ? (cell % across) * grid.cellW : 0;
        const int y0 = across > 0 ? (cell / across) * grid.cellH : 0;
        int left = grid.cellW, right = -1, top = grid.cellH, bottom = -1;
        for (int y = 0; y < grid.cellH && y0 + y < pixels.height; ++y) {
            const std::uint8_t* row = pixels.bytes.data() + (std::size_t(y0 + y) * std::size_t(pixels.width) + x0) * 4;
            for (int x = 0; x < grid.cellW && x0 + x < pixels.width; ++x) {
                if (row[std::size_t(x) * 4 + 3] == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) {
            shown.push_back({});
            continue;
        }
        left = std::max(0, left - kShownMargin);
        top = std::max(0, top - kShownMargin);
        right = std::min(grid.cellW - 1, right + kShownMargin);
        bottom = std::min(grid.cellH - 1, bottom + kShownMargin);
        shown.push_back({left, top, right - left + 1, bottom - top + 1});
    }
    return shown;
}

PackedPicture packPicture(const RgbaPixels& pixels, const CellGrid& grid, int border, bool keepWhole) {
    PackedPicture packed;
    if (keepWhole) {
        packed.places.assign(std::size_t(grid.count), CellPlace{-1, {0, 0, grid.cellW, grid.cellH}, 0, 0});
    } else {
        for (const PixelRect& s : shownParts(pixels, grid)) packed.places.push_back({-1, {0, 0, s.w, s.h}, s.x, s.y});
    }
    packPlaces(packed, border);
    copyCells(packed, border, grid, pixels);
    return packed;
}

// A decoding that runs once, on whichever thread comes to it first: a worker, or the
// thread that needs the picture before any worker has got to it.
struct PictureSource::Decoding {
    std::atomic<bool> taken{false};
    std::packaged_task<std::shared_ptr<PackedPicture>()> task;

    void run() {
        if (!taken.exchange(true)) task();
    }
};

PictureSource::PictureSource(std::string path, CellGrid grid, int border)
    : path_(std::move(path)), grid_(grid), border_(border), job_(std::make_shared<Decoding>()) {
    job_->task = std::packaged_task<std::shared_ptr<PackedPicture>()>(
        [path = path_, grid, border] { return decodeAndPack(path, grid, border); });
    decoding_ = job_->task.get_future().share();
}

void PictureSource::decodeInBackground() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queued_ || !job_) return;
    queued_ = true;
    runInBackground([job = job_] { job->run(); });
}

std::shared_ptr<PackedPicture> PictureSource::packed() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (decoding_.valid()) {
        job_->run();
        job_.reset();
        // A worker that came to it first can be slow on a busy machine: the window's close
        // button and the signals are answered while it finishes.
        while (decoding_.wait_for(kDecodingPoll) != std::future_status::ready) pumpEvents();
        held_ = decoding_.get();
        decoding_ = {};
        failed_ = held_ == nullptr;
    }
    if (held_) return held_;
    if (failed_) return nullptr;
    // Every page took its pixels once: this is a reopened display asking again.
    std::shared_ptr<PackedPicture> again = decodeAndPack(path_, grid_, border_);
    if (!again) {
        failed_ = true;
        return nullptr;
    }
    held_ = again;
    pagesWaiting_ = int(again->pages.size());
    return again;
}

void PictureSource::expectPages(int pages) {
    std::lock_guard<std::mutex> lock(mutex_);
    pagesWaiting_ = pages;
    if (pagesWaiting_ == 0) held_.reset();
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

bool PictureSource::stillLoading() {
    std::lock_guard<std::mutex> lock(mutex_);
    return decoding_.valid() || held_ != nullptr;
}

namespace {
// Whether a picture packed anew still has the layout its pages were made for (the file
// may have changed on disk since).
bool sameLayout(const PackedPicture& packed, const std::vector<CellPlace>& places) {
    if (packed.places.size() != places.size()) return false;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const CellPlace& a = packed.places[i];
        const CellPlace& b = places[i];
        if (a.page != b.page || a.cellX != b.cellX || a.cellY != b.cellY || a.onPage.x != b.onPage.x ||
            a.onPage.y != b.onPage.y || a.onPage.w != b.onPage.w || a.onPage.h != b.onPage.h)
            return false;
    }
    return true;
}

void startRec(ImageRec& image, int cellW, int cellH, int count, int border) {
    image.cellW = cellW;
    image.cellH = cellH;
    image.cells = count;
    image.border = border;
}
}  // namespace

bool ImageRec::layOut() {
    if (laidOut) return !places.empty();
    if (!source) return false;
    laidOut = true;
    const std::shared_ptr<PackedPicture> packed = source->packed();
    if (!packed || int(packed->places.size()) != cells) {
        source->expectPages(0);
        return false;
    }
    places = packed->places;
    for (std::size_t p = 0; p < packed->pages.size(); ++p) {
        const int w = packed->pages[p].width, h = packed->pages[p].height;
        // The pages live inside this record, and so do the places they check against.
        auto fill = [this, p, w, h](PixelBytes& rgba, AlphaTiles& tiles) {
            const std::shared_ptr<PackedPicture> again = source->packed();
            if (!again || !sameLayout(*again, places) || again->pages[p].width != w || again->pages[p].height != h ||
                again->pages[p].pixels.empty())
                return false;
            rgba.swap(again->pages[p].pixels);
            again->pages[p].pixels = {};
            tiles = std::move(again->pages[p].tiles);
            return true;
        };
        const std::shared_ptr<PictureSource> from = source;
        pages.push_back(std::make_unique<TexturePage>(w, h, fill, [from] { from->pageSent(); }));
    }
    source->expectPages(int(pages.size()));
    return true;
}

bool ImageRec::cellSource(int cell, TexturePage*& page, SDL_Rect& rect, int& cellX, int& cellY) {
    if (cell < 0 || cell >= cells) return false;
    if (!laidOut && !layOut()) return false;
    if (std::size_t(cell) >= places.size()) return false;
    const CellPlace& p = places[std::size_t(cell)];
    if (p.page < 0) return false;
    page = pages[std::size_t(p.page)].get();
    rect = SDL_Rect{p.onPage.x, p.onPage.y, p.onPage.w, p.onPage.h};
    cellX = p.cellX;
    cellY = p.cellY;
    return true;
}

std::unique_ptr<ImageRec> blankImage(int width, int height) {
    auto image = std::make_unique<ImageRec>();
    startRec(*image, width, height, 1, 0);
    // One cell, whole, on a page of its own that keeps its pixels: starting blank, they
    // come from the page's own zeroed memory, with nothing to decode or pack.
    image->places = {CellPlace{0, {0, 0, width, height}, 0, 0}};
    image->laidOut = true;
    image->pages.push_back(std::make_unique<TexturePage>(width, height, true));
    placeHandle(*image);
    return image;
}

std::unique_ptr<ImageRec> planImage(std::shared_ptr<PictureSource> source, const CellGrid& grid, int border) {
    auto image = std::make_unique<ImageRec>();
    startRec(*image, grid.cellW, grid.cellH, grid.count, border);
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

namespace {
// Gives the pictures that are due their textures, page by page, until the time runs out
// (none: all of them). Laying a picture out waits for its decoding.
void sendPictures(bool (PictureSource::*due)(), std::optional<std::chrono::steady_clock::time_point> until) {
    for (const auto& rec : g_images) {
        if (!rec || !rec->source || !((*rec->source).*due)() || !rec->layOut()) continue;
        for (const auto& page : rec->pages) {
            if (page->hasTexture()) continue;
            page->texture();
            if (until && std::chrono::steady_clock::now() >= *until) return;
        }
    }
}
}  // namespace

void sendDecodedPictures(std::chrono::steady_clock::duration budget) {
    if (g_holdEndsAfterFrame) endHold();
    sendPictures(&PictureSource::readyToSend, std::chrono::steady_clock::now() + budget);
    handBackOnceTheHeldAreIn();
}

void decodeWhenAllowed(const std::shared_ptr<PictureSource>& source) {
    // A run that draws no frames may never show it: it decodes when first drawn, if ever.
    if (!frameWanted()) return;
    if (g_holding) g_held.push_back(source);
    else source->decodeInBackground();
}

void keepDecodedAhead(const std::string& path, const CellGrid& grid,
                      const std::function<std::shared_ptr<PictureSource>()>& start) {
    for (const DecodedAhead& a : g_decodedAhead)
        if (a.matches(path, grid)) return;
    g_decodedAhead.push_back({path, grid, start()});
}

std::shared_ptr<PictureSource> takeDecodedAhead(const std::string& path, const CellGrid& grid) {
    for (auto it = g_decodedAhead.begin(); it != g_decodedAhead.end(); ++it)
        if (it->matches(path, grid)) {
            std::shared_ptr<PictureSource> source = std::move(it->source);
            g_decodedAhead.erase(it);
            return source;
        }
    return nullptr;
}

ImageRec* findImage(Image image) {
    if (image <= 0 || std::size_t(image) > g_images.size()) return nullptr;
    return g_images[std::size_t(image) - 1].get();
}

void freeAllImages() {
    g_images.clear();
    g_decodedAhead.clear();
    g_autoMidHandle = false;
    g_holding = g_holdEndsAfterFrame = false;
    g_held.clear();
    g_heldDecoding.clear();
}

}  // namespace plat::detail

namespace plat {

void setAutoMidHandle(bool on) { detail::g_autoMidHandle = on; }

void holdPictureDecoding() { detail::g_holding = true; }

void endPictureHoldAfterNextFrame() {
    if (detail::g_holding) detail::g_holdEndsAfterFrame = true;
}

void finishLoadingPictures() {
    // Side by side on the workers, rather than one by one here as each is laid out.
    detail::endHold();
    detail::sendPictures(&detail::PictureSource::stillLoading, std::nullopt);
}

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

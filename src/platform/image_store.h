// The images behind the handles. A loaded picture keeps of each cell only the rectangle
// round what it shows (a wrestler's pose fills half its cell or less), packed onto
// texture pages; each kept rectangle has a one-pixel border that repeats its own edge,
// so filtering never picks up a neighbour.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/png_codec.h"
#include "platform/texture_page.h"

struct SDL_Rect;

namespace plat::detail {

// A rectangle of pixels: inside a cell, or on a page.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The cells of a picture file asked for: cellW by cellH each, running across the file and
// then down, cells first .. first + count - 1.
struct CellGrid {
    int cellW = 0, cellH = 0, first = 0, count = 1;
};

// Where one cell's kept rectangle lies.
struct CellPlace {
    int page = -1;     // -1: the cell shows nothing
    PixelRect onPage;  // inside the border
    int cellX = 0, cellY = 0;   // its top-left inside the cell
};

// A picture decoded and cut up on a worker thread: each cell's kept rectangle packed onto
// pages, ready for the textures. The decoded file itself is gone by then.
struct PackedPicture {
    std::vector<CellPlace> places;   // one per cell asked for
    struct Page {
        int width = 0, height = 0;
        PixelBytes pixels;   // B, G, R, A; taken by the page's texture
        AlphaTiles tiles;    // of the pixels, found here on the worker
    };
    std::vector<Page> pages;
};

// Picks out what each cell of the grid shows: the box round its visible pixels and a
// margin, so that filtering at the box's edge still blends with the same see-through
// pixels it would have met in the whole cell. w 0 for a cell with nothing to show.
std::vector<PixelRect> shownParts(const RgbaPixels& pixels, const CellGrid& grid);
// Packs the cells of a grid of pixels onto pages, keeping only what each shows, or whole.
PackedPicture packPicture(const RgbaPixels& pixels, const CellGrid& grid, int border, bool keepWhole);

// A picture file, decoded and packed on a worker thread once asked to (decodeInBackground),
// or on the drawing thread when it is first drawn before that. Its pages take their
// pixels when first drawn; once every page has, nothing is left here. A page that needs
// them again (the display reopened in another mode) has the file decoded anew.
class PictureSource {
public:
    // path: a file already known to start as a PNG. It is read on the worker thread,
    // so only as many files are held at once as there are workers.
    PictureSource(std::string path, CellGrid grid, int border);
    // Puts the decoding on the workers' queue, unless it is there or done already.
    void decodeInBackground();
    // The packed picture; null when the file does not decode. A decoding no worker has
    // started yet is done here and now rather than waited for behind the others.
    std::shared_ptr<PackedPicture> packed();
    // How many pages take pixels from it, once they are laid out.
    void expectPages(int pages);
    // A page has its texture.
    void pageSent();
    // Decoded, and some page still to take its pixels.
    bool readyToSend();
    // Still decoding, or some page still to take its pixels.
    bool stillLoading();

private:
    struct Decoding;
    std::string path_;
    CellGrid grid_;
    int border_;
    std::mutex mutex_;
    std::shared_ptr<Decoding> job_;   // until the picture is asked for
    bool queued_ = false;             // on the workers' queue
    std::shared_future<std::shared_ptr<PackedPicture>> decoding_;
    std::shared_ptr<PackedPicture> held_;   // until every page has been sent once
    int pagesWaiting_ = -1;                 // -1: not laid out yet
    bool failed_ = false;                   // does not decode: not tried again
};

// Decodes PNG file bytes and masks them for drawing, in the display's byte order
// (B, G, R, A); false when they do not decode.
bool decodePicture(const std::vector<std::uint8_t>& bytes, RgbaPixels& pixels);

struct ImageRec {
    int cellW = 0, cellH = 0, cells = 0;
    float handleX = 0, handleY = 0;
    int border = 1;          // pixels of repeated edge around each kept rectangle
    std::vector<std::unique_ptr<TexturePage>> pages;
    std::vector<CellPlace> places;           // one per cell, once laid out
    std::shared_ptr<PictureSource> source;   // a loaded file's; none for a created image
    bool laidOut = false;

    // The page, the rectangle on it and where that sits in the cell; false for a cell out
    // of range or with nothing to show. A loaded picture is laid out on first use.
    bool cellSource(int cell, TexturePage*& page, SDL_Rect& rect, int& cellX, int& cellY);
    // Makes the pages of a loaded picture (waiting for its decoding); false when the file
    // does not decode.
    bool layOut();
};

// A blank picture of one cell, width by height, whose page keeps its pixels to be
// written (createImage).
std::unique_ptr<ImageRec> blankImage(int width, int height);
// A picture still being decoded: its pages are laid out, and filled, when first drawn.
std::unique_ptr<ImageRec> planImage(std::shared_ptr<PictureSource> source, const CellGrid& grid, int border);
Image addImage(std::unique_ptr<ImageRec> image);
// Gives pictures whose decoding has finished their textures, so that their decoded copies
// go soon, drawn yet or not (a wrestler backstage is not drawn for a while): page by page
// until budget has passed, at least one page when any is waiting. The rest waits for the
// next call; a picture drawn before then gets its textures as it is drawn.
void sendDecodedPictures(std::chrono::steady_clock::duration budget);
// Starts decoding a newly loaded picture on the workers, or, while start-up holds the
// pictures back, keeps it for the end of the hold; a run that draws no frames leaves it
// to its first drawing.
void decodeWhenAllowed(const std::shared_ptr<PictureSource>& source);
// Holds a picture decoding ahead of its load, made by start() unless the same file and
// cells are held already.
void keepDecodedAhead(const std::string& path, const CellGrid& grid,
                      const std::function<std::shared_ptr<PictureSource>()>& start);
// The decoding held for this file and these cells, no longer held; null when none is.
std::shared_ptr<PictureSource> takeDecodedAhead(const std::string& path, const CellGrid& grid);
ImageRec* findImage(Image image);
void freeAllImages();
// Where a newly loaded image's handle goes.
void placeHandle(ImageRec& image);

}  // namespace plat::detail

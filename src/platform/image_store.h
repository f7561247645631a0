// The images behind the handles: cells laid out on texture pages, each cell with a
// one-pixel border that repeats its own edge, so filtering never picks up a neighbour.
#pragma once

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

// A picture file, decoded on a worker thread as soon as it is loaded. Its pages take
// their cells from it when first drawn; once every page has, the pixels are let go. A
// page that needs them again (the display reopened in another mode) decodes the file anew.
class PictureSource {
public:
    // bytes: the whole file, already known to start as a PNG.
    PictureSource(std::string path, std::vector<std::uint8_t> bytes, int pages);
    // The decoded, masked pixels; null when the file does not decode.
    std::shared_ptr<const RgbaPixels> pixels();
    // A page has its texture.
    void pageSent();
    // Decoded, and some page still to take its cells.
    bool readyToSend();

private:
    std::string path_;
    std::mutex mutex_;
    std::shared_future<std::shared_ptr<const RgbaPixels>> decoding_;
    std::shared_ptr<const RgbaPixels> held_;   // until every page has been sent once
    std::weak_ptr<const RgbaPixels> again_;    // decoded anew for a reopened display
    int pagesWaiting_;
    bool failed_ = false;   // does not decode: not tried again
};

// Decodes PNG file bytes and masks them for drawing, in the display's byte order
// (B, G, R, A); false when they do not decode.
bool decodePicture(const std::vector<std::uint8_t>& bytes, RgbaPixels& pixels);

struct ImageRec {
    int cellW = 0, cellH = 0, cells = 0;
    float handleX = 0, handleY = 0;
    int border = 1;          // pixels of repeated edge around each cell
    int columns = 1;         // cells across a page
    int cellsPerPage = 1;
    std::vector<std::unique_ptr<TexturePage>> pages;
    std::shared_ptr<PictureSource> source;   // a loaded file's; none for a created image

    // The page and the source rectangle of a cell; false for a cell out of range.
    bool cellSource(int cell, TexturePage*& page, SDL_Rect& rect) const;
};

// Cuts cells first .. first+count-1 out of pixels (row-major, cellW by cellH each) onto
// pages. The caller has checked that they exist.
std::unique_ptr<ImageRec> buildImage(const RgbaPixels& pixels, int cellW, int cellH, int first, int count,
                                     int border, bool streaming);
// The same, from a picture still being decoded: pages fill when first drawn. fileWidth is
// the picture's width (cells run across it, then down).
std::unique_ptr<ImageRec> planImage(std::shared_ptr<PictureSource> source, int fileWidth, int cellW, int cellH,
                                    int first, int count, int border);
// How many pages planImage makes for such cells.
int pageCountFor(int cellW, int cellH, int count, int border);
Image addImage(std::unique_ptr<ImageRec> image);
// Gives every picture whose decoding has finished its textures, so that its decoded copy
// goes at once, drawn yet or not (a wrestler backstage is not drawn for a while).
void sendDecodedPictures();
ImageRec* findImage(Image image);
void freeAllImages();
// Where a newly loaded image's handle goes.
void placeHandle(ImageRec& image);

}  // namespace plat::detail

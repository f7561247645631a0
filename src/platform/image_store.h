// The images behind the handles: cells laid out on texture pages, each cell with a
// one-pixel border that repeats its own edge, so filtering never picks up a neighbour.
#pragma once

#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/png_codec.h"
#include "platform/texture_page.h"

struct SDL_Rect;

namespace plat::detail {

struct ImageRec {
    int cellW = 0, cellH = 0, cells = 0;
    float handleX = 0, handleY = 0;
    int border = 1;          // pixels of repeated edge around each cell
    int columns = 1;         // cells across a page
    int cellsPerPage = 1;
    std::vector<std::unique_ptr<TexturePage>> pages;

    // The page and the source rectangle of a cell; false for a cell out of range.
    bool cellSource(int cell, TexturePage*& page, SDL_Rect& rect) const;
};

// Cuts cells first .. first+count-1 out of pixels (row-major, cellW by cellH each) onto
// pages. The caller has checked that they exist.
std::unique_ptr<ImageRec> buildImage(const RgbaPixels& pixels, int cellW, int cellH, int first, int count,
                                     int border, bool streaming);
Image addImage(std::unique_ptr<ImageRec> image);
ImageRec* findImage(Image image);
void freeAllImages();
// Where a newly loaded image's handle goes.
void placeHandle(ImageRec& image);

}  // namespace plat::detail

// The pictures this generator draws: one row per file, each with its cell size, its
// cell count and the routine that draws one cell.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace pictures {

struct Picture {
    std::string file;   // relative to the data folder
    int cellW = 0, cellH = 0, cells = 1;
    // Draws cell `cell` with the origin at the cell's top-left corner, clipped to it.
    std::function<void(cairo_t*, int cell)> draw;
};

void addMenuPictures(std::vector<Picture>& out);
void addScreenPictures(std::vector<Picture>& out);
void addPreviewCards(std::vector<Picture>& out);
void addRingPictures(std::vector<Picture>& out);
void addArenaPictures(std::vector<Picture>& out);
void addHallPictures(std::vector<Picture>& out);
void addEffectPictures(std::vector<Picture>& out);
void addItemPictures(std::vector<Picture>& out);
void addWeaponPictures(std::vector<Picture>& out);

// Every picture, in a fixed order.
std::vector<Picture> allPictures();

// Renders one picture into a new surface (the caller destroys it).
cairo_surface_t* renderPicture(const Picture& picture);

// Adds film grain to a rectangle given in the current user space (translation only).
void grainHere(cairo_t* cr, double x, double y, double w, double h, int strength, unsigned seed);
void mottleHere(cairo_t* cr, double x, double y, double w, double h, double cell, double depth, unsigned seed);

}  // namespace pictures

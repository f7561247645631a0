/*
 * Collects every picture from the per-group adders into one list, renders all of a picture's cells
 * side by side into one ARGB surface, and lets drawing code add grain or mottle to a rectangle
 * given in its own coordinates. Each cell is entered with enterCell and then restored, so one
 * cell's transform never reaches the next.
 */
#include "pictures/catalogue.h"

#include "common/surface_fills.h"
#include "pictures/paint.h"

namespace pictures {

std::vector<Picture> allPictures() {
    std::vector<Picture> out;
    addMenuPictures(out);
    addScreenPictures(out);
    addPreviewCards(out);
    addRingPictures(out);
    addArenaPictures(out);
    addHallPictures(out);
    addEffectPictures(out);
    addItemPictures(out);
    addWeaponPictures(out);
    return out;
}

cairo_surface_t* renderPicture(const Picture& picture) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.cellW * picture.cells, picture.cellH);
    cairo_t* cr = cairo_create(surface);
    for (int cell = 0; cell < picture.cells; ++cell) {
        enterCell(cr, cell, picture.cellW, picture.cellH);
        picture.draw(cr, cell);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

namespace {

// Maps both opposite corners to device space; a negative extent from a flipped scale is turned
// round so x, y stay the top-left corner.
void userRectToDevice(cairo_t* cr, double& x, double& y, double& w, double& h) {
    double x2 = x + w, y2 = y + h;
    cairo_user_to_device(cr, &x, &y);
    cairo_user_to_device(cr, &x2, &y2);
    w = x2 - x;
    h = y2 - y;
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
}

}  // namespace

void grainHere(cairo_t* cr, double x, double y, double w, double h, int strength, unsigned seed) {
    userRectToDevice(cr, x, y, w, h);
    // The corner is truncated while the sizes are rounded; for example, x 10.7 and w 5.6 give 10
    // and 6.
    datagen::addGrain(cairo_get_target(cr), int(x), int(y), int(w + 0.5), int(h + 0.5), strength, seed);
}

void mottleHere(cairo_t* cr, double x, double y, double w, double h, double cell, double depth, unsigned seed) {
    userRectToDevice(cr, x, y, w, h);
    datagen::addMottle(cairo_get_target(cr), int(x), int(y), int(w + 0.5), int(h + 0.5), cell, depth, seed);
}

}  // namespace pictures

#include "dolls/strips.h"

#include <cmath>

#include "dolls/cells.h"
#include "dolls/costume_catalogue.h"
#include "dolls/doll_painter.h"

namespace dolls {
namespace {

cairo_surface_t* blankStrip(int cellW, int cellH, int cells) {
    const int rows = (cells + kCellsAcross - 1) / kCellsAcross;
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW * kCellsAcross, cellH * rows);
}

// Runs draw with the origin on cell i's root (its centre moved by the anchor), clipped to
// the cell.
template <typename Draw>
void inCell(cairo_t* cr, int cellW, int cellH, int i, Anchor anchor, Draw draw) {
    const int cx = (i % kCellsAcross) * cellW, cy = (i / kCellsAcross) * cellH;
    cairo_save(cr);
    cairo_rectangle(cr, cx, cy, cellW, cellH);
    cairo_clip(cr);
    cairo_translate(cr, cx + cellW / 2.0 + anchor.x, cy + cellH / 2.0 + anchor.y);
    draw();
    cairo_restore(cr);
}

}  // namespace

namespace {

// A strip of cells: cell i drawn by draw(i) around the anchor anchorOf(i).
template <typename AnchorOf, typename Draw>
cairo_surface_t* drawStrip(int cellW, int cellH, int cells, AnchorOf anchorOf, Draw draw) {
    cairo_surface_t* s = blankStrip(cellW, cellH, cells);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < cells; ++i) inCell(cr, cellW, cellH, i, anchorOf(i), [&] { draw(cr, i); });
    cairo_destroy(cr);
    return s;
}

}  // namespace

cairo_surface_t* drawHeadStrip(int n) {
    const HeadLook& look = headLook(n);
    return drawStrip(kHeadW, kHeadH, kHeadCells, headAnchor, [&](cairo_t* cr, int i) {
        paintHead(cr, headCells()[static_cast<std::size_t>(i % kHeadFaces)].pose, look, i >= kHeadFaces);
    });
}

cairo_surface_t* drawBodyStrip(int n) {
    const BodyLook& look = bodyLook(n);
    const int count = static_cast<int>(bodyCells().size());
    return drawStrip(kBodyW, kBodyH, kBodyCells, [count](int i) { return bodyAnchor(i % count); },
                     [&](cairo_t* cr, int i) { paintBody(cr, bodyCells()[static_cast<std::size_t>(i % count)].pose, look); });
}

cairo_surface_t* drawLegsStrip(int n) {
    const LegsLook& look = legsLook(n);
    const int count = static_cast<int>(legsCells().size());
    return drawStrip(kLegsW, kLegsH, kLegsCells, [count](int i) { return legsAnchor(i % count); },
                     [&](cairo_t* cr, int i) { paintLegs(cr, legsCells()[static_cast<std::size_t>(i % count)].pose, look); });
}

cairo_surface_t* drawThumbnails(char part) {
    if (part == 'h') {
        cairo_surface_t* s = blankStrip(kHeadW, kHeadH, 75);
        cairo_t* cr = cairo_create(s);
        for (int n = 1; n <= kHeadCount; ++n)
            inCell(cr, kHeadW, kHeadH, n - 1, headAnchor(0), [&] { paintHead(cr, headCells()[0].pose, headLook(n), false); });
        cairo_destroy(cr);
        return s;
    }
    if (part == 'b') {
        cairo_surface_t* s = blankStrip(kBodyW, kBodyH, kBodyCount);
        cairo_t* cr = cairo_create(s);
        for (int n = 1; n <= kBodyCount; ++n)
            inCell(cr, kBodyW, kBodyH, n - 1, bodyAnchor(0), [&] { paintBody(cr, bodyCells()[0].pose, bodyLook(n)); });
        cairo_destroy(cr);
        return s;
    }
    cairo_surface_t* s = blankStrip(kLegsW, kLegsH, kLegsCount);
    cairo_t* cr = cairo_create(s);
    for (int n = 1; n <= kLegsCount; ++n)
        inCell(cr, kLegsW, kLegsH, n - 1, legsAnchor(0), [&] { paintLegs(cr, legsCells()[0].pose, legsLook(n)); });
    cairo_destroy(cr);
    return s;
}

namespace {

// Head scales of the portraits and the selection grid's cells.
constexpr double kPortraitScale = 2.7, kSelectScale = 0.8;

// A bust for the portraits: shoulders in a plain dark top under the neck.
void paintBust(cairo_t* cr, double scale) {
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, -13, 4);
    cairo_curve_to(cr, -6, 1, 6, 1, 13, 4);
    cairo_line_to(cr, 16, 20);
    cairo_line_to(cr, -16, 20);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.21);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// A head with its bust, the skull's middle on the cell's middle across and as low as the
// tallest hair (a mohawk's crest, 18 units over the skull's middle) allows.
void paintHeadAndBust(cairo_t* cr, int n, double k, double cellH) {
    constexpr double kHairTop = 18;   // skull middle to the tip of the tallest hair, a mohawk's crest
    const double neckY = -cellH / 2 + 1.5 + (kHairTop + bone::kHeadLift) * k;
    cairo_translate(cr, -1.5 * k, neckY);   // the skull sits 1.5 units forward of the neck
    paintBust(cr, k);
    cairo_scale(cr, k, k);
    paintHead(cr, headCells()[0].pose, headLook(n), false);
}

cairo_surface_t* drawPortraits() {
    cairo_surface_t* s = blankStrip(100, 100, 75);
    cairo_t* cr = cairo_create(s);
    for (int n = 1; n <= kHeadCount; ++n)
        inCell(cr, 100, 100, n - 1, {0, 0}, [&] { paintHeadAndBust(cr, n, kPortraitScale, 100); });
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* drawSelectCells() {
    cairo_surface_t* s = blankStrip(60, 30, 75);
    cairo_t* cr = cairo_create(s);
    for (int n = 1; n <= kHeadCount; ++n)
        inCell(cr, 60, 30, n - 1, {0, 0}, [&] { paintHeadAndBust(cr, n, kSelectScale, 30); });
    cairo_destroy(cr);
    return s;
}

}  // namespace dolls

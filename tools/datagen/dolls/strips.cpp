#include "dolls/strips.h"

#include <cmath>

#include "dolls/cells.h"
#include "dolls/costume_catalogue.h"
#include "dolls/doll_painter.h"

namespace dolls {
namespace {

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

// A strip with room for `room` cells, of which the first `drawn` are drawn: cell i by
// draw(cr, i) around the anchor anchorOf(i).
template <typename AnchorOf, typename Draw>
cairo_surface_t* drawStrip(int cellW, int cellH, int room, int drawn, AnchorOf anchorOf, Draw draw) {
    const int rows = (room + kCellsAcross - 1) / kCellsAcross;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW * kCellsAcross, cellH * rows);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < drawn; ++i) inCell(cr, cellW, cellH, i, anchorOf(i), [&] { draw(cr, i); });
    cairo_destroy(cr);
    return s;
}

// The pose strips: every cell of a part in one costume.
template <typename AnchorOf, typename Draw>
cairo_surface_t* drawStrip(int cellW, int cellH, int cells, AnchorOf anchorOf, Draw draw) {
    return drawStrip(cellW, cellH, cells, cells, anchorOf, draw);
}

// The costume strips: costume n drawn by draw(cr, n) in cell n - 1, every one in the same
// pose. The heads' strips have room for more heads than there are.
constexpr int kHeadRoom = 75;

template <typename Draw>
cairo_surface_t* drawCostumes(int cellW, int cellH, int room, int count, Anchor anchor, Draw draw) {
    return drawStrip(cellW, cellH, room, count, [anchor](int) { return anchor; },
                     [&](cairo_t* cr, int i) { draw(cr, i + 1); });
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

cairo_surface_t* drawHeadThumbnails() {
    return drawCostumes(kHeadW, kHeadH, kHeadRoom, kHeadCount, headAnchor(0),
                        [](cairo_t* cr, int n) { paintHead(cr, headCells()[0].pose, headLook(n), false); });
}

cairo_surface_t* drawBodyThumbnails() {
    return drawCostumes(kBodyW, kBodyH, kBodyCount, kBodyCount, bodyAnchor(0),
                        [](cairo_t* cr, int n) { paintBody(cr, bodyCells()[0].pose, bodyLook(n)); });
}

cairo_surface_t* drawLegsThumbnails() {
    return drawCostumes(kLegsW, kLegsH, kLegsCount, kLegsCount, legsAnchor(0),
                        [](cairo_t* cr, int n) { paintLegs(cr, legsCells()[0].pose, legsLook(n)); });
}

namespace {

// The portraits' and the selection grid's cells, and the scale of the head in them.
constexpr int kPortraitW = 100, kPortraitH = 100, kSelectW = 60, kSelectH = 30;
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

}  // namespace

cairo_surface_t* drawPortraits() {
    return drawCostumes(kPortraitW, kPortraitH, kHeadRoom, kHeadCount, {0, 0},
                        [](cairo_t* cr, int n) { paintHeadAndBust(cr, n, kPortraitScale, kPortraitH); });
}

cairo_surface_t* drawSelectCells() {
    return drawCostumes(kSelectW, kSelectH, kHeadRoom, kHeadCount, {0, 0},
                        [](cairo_t* cr, int n) { paintHeadAndBust(cr, n, kSelectScale, kSelectH); });
}

}  // namespace dolls

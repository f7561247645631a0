/*
 * Shared prop-drawing helpers: fills, gradients and outlines that consume the current cairo path,
 * legs and railings built from them, and the frames that set each cell's mirroring, random seed
 * and requested state. itemCell turns a strip cell into a facing and a state. It seeds the art's
 * random source so the broken, burning and breaking cells share one broken shape, and adds soot
 * and flames to the burning cell.
 */
#include "pictures/prop_paint.h"

#include <cmath>

namespace pictures::props {

void floorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    glow(cr, cx, cy, rx, ry, Rgb{0, 0, 0}, alpha);
}

// fill_preserve keeps the path for the outline; with no outline and preserve false, new_path drops
// it so it cannot leak into the next drawing. The round line join stays set on the context
// afterwards.
void solid(cairo_t* cr, Rgb c, double outline, bool preserve) {
    setColor(cr, c);
    cairo_fill_preserve(cr);
    if (outline > 0) {
        setColor(cr, shade(c, 0.35));
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        preserve ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
    } else if (!preserve) {
        cairo_new_path(cr);
    }
}

namespace {

// Strokes the filled path `outline` wide in `ink` (with round joins where asked), or
// drops it where there is no outline.
void outlineOrDrop(cairo_t* cr, Rgb ink, double outline, bool roundJoins) {
    if (outline > 0) {
        setColor(cr, ink);
        cairo_set_line_width(cr, outline);
        if (roundJoins) cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

}  // namespace

void shaded(cairo_t* cr, double y0, double y1, Rgb c, double outline) {
    // Light top at 1.3 and dark bottom at 0.7 between rows y0 and y1; outlineOrDrop then strokes
    // or clears the current path in a 0.35 shade.
    fillPathVertical(cr, y0, y1, shade(c, 1.3), shade(c, 0.7), 1.0, true);
    outlineOrDrop(cr, shade(c, 0.35), outline, true);
}

void cylinder(cairo_t* cr, double x0, double x1, Rgb c, double outline) {
    // The stops put the highlight 30% of the way across and dark tones at both edges, so the shape
    // reads as round.
    fillPathLinear(cr, {x0, 0}, {x1, 0}, {{0, shade(c, 0.55)}, {0.3, shade(c, 1.35)}, {0.55, c}, {1, shade(c, 0.5)}},
                   true);
    outlineOrDrop(cr, shade(c, 0.3), outline, false);
}

void leg(cairo_t* cr, double x, double top, double bottom, Rgb c, double w) {
    cairo_rectangle(cr, x - w / 2, top, w, bottom - top);
    cylinder(cr, x - w / 2, x + w / 2, c, 0.6);
}

void railingFrame(cairo_t* cr, double x0, double x1, double top, double bottom, Rgb steel) {
    // Bars go every 8 px from x0 + 8 while short of x1 - 4, so x0 = 0, x1 = 40 gives bars at 8,
    // 16, 24 and 32; they are drawn first and inset 4 px, so the rails and end posts cover their
    // ends.
    for (double x = x0 + 8; x < x1 - 4; x += 8) leg(cr, x, top + 4, bottom - 4, steel, 2);
    for (double y : {top, bottom - 6.0}) {
        roundedRect(cr, x0, y, x1 - x0, 6, 3);
        shaded(cr, y, y + 6, steel);
    }
    for (double x : {x0, x1 - 5}) {
        cairo_rectangle(cr, x, top, 5, bottom - top);
        cylinder(cr, x, x + 5, steel, 0.8);
    }
}

void char_(cairo_t* cr, double alpha) {
    cairo_save(cr);
    // ATOP paints only where the cell already has paint, so transparent pixels stay clear; the
    // restore puts the operator and source back.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0.08, 0.05, 0.03, alpha);
    cairo_paint(cr);
    cairo_restore(cr);
}

void woodGrain(cairo_t* cr, datagen::ArtRandom& rnd, double x, double y, double w, double h, Rgb c) {
    cairo_set_line_width(cr, 0.8);
    // Grain lines start 1.5 below y, 2 to 3.5 apart, each bent by up to 0.6 every 10 px; how many
    // values this takes from rnd depends on w and h.
    for (double gy = y + 1.5; gy < y + h; gy += rnd.real(2.0, 3.5)) {
        cairo_move_to(cr, x, gy);
        for (double gx = x; gx <= x + w; gx += 10) cairo_line_to(cr, gx, gy + rnd.real(-0.6, 0.6));
        setColor(cr, shade(c, rnd.real(0.6, 0.8)), 0.5);
        cairo_stroke(cr);
    }
}

void uprightText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style, bool mirrored) {
    cairo_save(cr);
    // Inside a mirrored cell, mirroring again about the text's own centre turns the letters back
    // the right way while cx stays put.
    if (mirrored) mirrorAbout(cr, cx);
    drawText(cr, text, cx, cy, style);
    cairo_restore(cr);
}

void itemCell(cairo_t* cr, int cell, PropArt art, unsigned seed, double flameWidth, double flameBase) {
    // Cells 0..3 face one way and 4..7 the other: cell 6 is facing 1, state 2, burning.
    const int facing = cell / 4, state = cell % 4;
    cairo_save(cr);
    if (facing == 1) mirrorAbout(cr, kMidX);
    // Every state but intact uses seed + 1, so the broken, burning and breaking cells draw the
    // same broken shape.
    datagen::ArtRandom rnd(seed + (state == 0 ? 0 : 1));
    // States 1 and 2 both ask the art for the broken picture; only 0 and kBreaking pass through
    // unchanged.
    art(cr, state == 0 || state == kBreaking ? state : 1, rnd, facing == 1);
    if (state == 2) {
        char_(cr, 0.45);
        // The flames have their own random source so they do not shift the art's draws.
        datagen::ArtRandom fire(seed + 7);
        flames(cr, fire, kMidX, flameBase, flameWidth, 62);
    }
    cairo_restore(cr);
}

void weaponCell(cairo_t* cr, int cell, PropArt art, unsigned seed) {
    cairo_save(cr);
    // Only cells 0 and 1 exist here: one facing each, and the art is always asked for state 0.
    if (cell == 1) mirrorAbout(cr, kMidX);
    datagen::ArtRandom rnd(seed);
    art(cr, 0, rnd, cell == 1);
    cairo_restore(cr);
}

}  // namespace pictures::props

/*
 * Draws championship belts. lookOf picks a strap colour, a metal and a title for each Belt.
 * drawBelt lays a rounded strap with dashed stitching and four small side plates, then either one
 * centre plate or, for the tag belt, two narrower plates with the title beneath. plate builds an
 * eight-sided plate with a raised ring, an optional jewel, a star and optional lettering, and
 * metalFill gives each metal part its banded shine.
 */
#include "pictures/belts.h"

#include <cmath>

#include "pictures/lettering.h"
#include "pictures/palette.h"

namespace pictures {

namespace {

struct BeltLook {
    Rgb strap, metal;
    const char* title;
};

BeltLook lookOf(Belt belt) {
    switch (belt) {
        case Belt::World: return {rgb(26, 22, 22), palette::gold, "WORLD"};
        case Belt::Hardcore: return {rgb(110, 20, 24), rgb(200, 206, 214), "HARDCORE"};
        case Belt::Tag: return {rgb(24, 44, 110), palette::gold, "TAG TEAM"};
    }
    // Reached only for a value outside the three cases, giving an all-default look.
    return {};
}

void metalFill(cairo_t* cr, double y0, double y1, Rgb metal) {
    // Vertical bands from y0 to y1, bright at the top, dark in the middle, then bright and dark
    // again, so the metal looks polished.
    fillPathLinear(cr, {0, y0}, {0, y1},
                   {{0, shade(metal, 1.6)}, {0.35, metal}, {0.5, shade(metal, 0.65)}, {0.75, shade(metal, 1.2)},
                    {1, shade(metal, 0.6)}},
                   true);
    // The outline widens with the part's height, but is never under 0.6.
    stroke(cr, Pen{shade(metal, 0.35), std::max(0.6, (y1 - y0) / 40)});
}

void plate(cairo_t* cr, double cx, double cy, double w, double h, const BeltLook& look, bool lettering, bool jewel,
           Rgb jewelColour = rgb(30, 60, 150)) {
    // an eight-sided plate with a raised ring and a star
    const double pts[16] = {cx - w * 0.3, cy - h / 2, cx + w * 0.3, cy - h / 2, cx + w / 2, cy - h * 0.22,
                            cx + w / 2,   cy + h * 0.22, cx + w * 0.3, cy + h / 2, cx - w * 0.3, cy + h / 2,
                            cx - w / 2,   cy + h * 0.22, cx - w / 2, cy - h * 0.22};
    // Eight corners: the top and bottom edges span 0.6 w, and the sides are bevelled at 0.22 h
    // from the centre.
    polygon(cr, pts, 8);
    metalFill(cr, cy - h / 2, cy + h / 2, look.metal);
    ellipsePath(cr, cx, cy, w * 0.36, h * 0.38);
    stroke(cr, Pen{shade(look.metal, 0.5), std::max(0.8, h / 22)});
    if (jewel) {
        ellipsePath(cr, cx, cy, w * 0.3, h * 0.31);
        setColor(cr, jewelColour, 0.9);
        cairo_fill(cr);
        glow(cr, cx - w * 0.08, cy - h * 0.1, w * 0.18, h * 0.14, Rgb{1, 1, 1}, 0.35);
    }
    star(cr, cx, cy - h * 0.02, h * 0.16, h * 0.07);
    // The star is filled with slightly brighter metal, banded over ±0.2 h.
    metalFill(cr, cy - h * 0.2, cy + h * 0.2, shade(look.metal, 1.1));
    if (lettering) {
        TextStyle t;
        t.face = Face::Serif;
        t.size = h * 0.15;
        t.fill = shade(look.metal, 0.3);
        drawText(cr, "KESTROVA", cx, cy - h * 0.3, t);
        t.size = h * 0.14;
        drawText(cr, look.title, cx, cy + h * 0.27, t);
    }
}

}  // namespace

void drawBelt(cairo_t* cr, double cx, double cy, double w, double h, Belt belt, bool lettering) {
    const BeltLook look = lookOf(belt);
    // The strap is 42% of the belt's height; a corner radius of 0.45 sh rounds its ends almost
    // fully.
    const double sh = h * 0.42;
    // strap
    roundedRect(cr, cx - w / 2, cy - sh / 2, w, sh, sh * 0.45);
    fillBevel(cr, cy - sh / 2, cy + sh / 2, look.strap, 1.5, 0.6);
    stroke(cr, Pen{Rgb{0, 0, 0}, std::max(0.6, h / 50), 0.7});
    // stitching
    const double dash[2] = {std::max(1.0, h / 25), std::max(1.0, h / 25)};
    cairo_set_dash(cr, dash, 2, 0);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx - w / 2 + sh * 0.4, cy + side * sh * 0.32);
        cairo_line_to(cr, cx + w / 2 - sh * 0.4, cy + side * sh * 0.32);
    }
    stroke(cr, Pen{shade(look.metal, 1.2), std::max(0.5, h / 70), 0.7});
    // Turns the dash off again, so later strokes are solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    // side plates
    const double sideW = w * 0.085, sideH = h * 0.5;
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 2; ++k) {
            // Side plates sit at 0.27 w and 0.39 w either side of the centre.
            const double px = cx + side * (w * (0.27 + k * 0.12));
            roundedRect(cr, px - sideW / 2, cy - sideH / 2, sideW, sideH, sideW * 0.2);
            metalFill(cr, cy - sideH / 2, cy + sideH / 2, look.metal);
            star(cr, px, cy, sideH * 0.22, sideH * 0.1);
            setColor(cr, shade(look.metal, 0.5));
            cairo_fill(cr);
        }
    if (belt == Belt::Tag) {
        for (int side = -1; side <= 1; side += 2)
            plate(cr, cx + side * w * 0.11, cy, w * 0.2, h * 0.92, look, false, false);
        if (lettering) {
            TextStyle t;
            t.face = Face::Serif;
            t.size = h * 0.13;
            t.fill = shade(look.metal, 0.3);
            drawText(cr, "TAG TEAM", cx, cy + h * 0.38, t);
        }
    } else {
        // Only the hardcore belt's plate carries a jewel, in crimson.
        plate(cr, cx, cy, w * 0.34, h, look, lettering, belt == Belt::Hardcore, palette::crimson);
    }
}

}  // namespace pictures

// Blood drops, floor stains, the explosion and the tap-out hand.
#include <cmath>

#include "pictures/catalogue.h"
#include "pictures/palette.h"
#include "state/image_catalogue.h"

namespace pictures {

namespace {

using datagen::ArtRandom;

void drop(cairo_t* cr, double x, double y, double r, double stretch, double alpha) {
    // a drop falling: round below, drawn out into a tail above
    cairo_move_to(cr, x, y - r * stretch);
    cairo_curve_to(cr, x + r * 0.4, y - r * stretch * 0.4, x + r, y - r * 0.2, x + r, y + r * 0.1);
    cairo_arc(cr, x, y + r * 0.1, r, 0, M_PI);
    cairo_curve_to(cr, x - r, y - r * 0.2, x - r * 0.4, y - r * stretch * 0.4, x, y - r * stretch);
    cairo_close_path(cr);
    fillPathRadial(cr, {x - r * 0.3, y - r * 0.2, 0}, {x, y, r * 1.4},
                   {{0, rgb(220, 40, 40), alpha}, {0.5, palette::blood, alpha}, {1, palette::bloodDark, alpha}});
    cairo_arc(cr, x - r * 0.35, y - r * 0.1, r * 0.25, 0, 2 * M_PI);
    setColor(cr, Rgb{1, 0.8, 0.8}, 0.5 * alpha);
    cairo_fill(cr);
}

// Blood drops, 30 x 120, drawn around a bleeding wrestler's hips: cell 1 fresh (a
// spurt of drops), cell 0 the last few ticks (small, fading).
void drawBlood(cairo_t* cr, int cell) {
    if (cell == 1) {
        drop(cr, 15, 40, 3.2, 2.6, 1.0);
        drop(cr, 9, 54, 2.2, 2.2, 0.95);
        drop(cr, 21, 60, 1.8, 2.0, 0.9);
        drop(cr, 14, 70, 1.3, 1.8, 0.85);
    } else {
        drop(cr, 14, 58, 2.0, 1.8, 0.7);
        drop(cr, 19, 68, 1.3, 1.5, 0.55);
    }
}

// Floor stains, 85 x 120; the pool lies on the floor line at the bottom of the cell.
void drawStain(cairo_t* cr, int cell) {
    ArtRandom rnd(7100 + cell);
    const double cx = 42.5, cy = 111;
    const double rx = 16 + cell * 4, ry = 4.5 + cell;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, ry / rx);
    cairo_new_path(cr);
    for (int i = 0; i <= 24; ++i) {   // a lumpy pool
        const double a = i * 2 * M_PI / 24;
        const double r = rx * (0.8 + 0.3 * datagen::valueNoise(std::cos(a) * 2 + cell * 5, std::sin(a) * 2, 71));
        const double x = std::cos(a) * r, y = std::sin(a) * r;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillPathRadial(cr, {0, 0, 0}, {0, 0, rx},
                   {{0, palette::bloodDark, 0.95}, {0.7, palette::blood, 0.9}, {1, palette::blood, 0.6}});
    cairo_restore(cr);
    for (int i = 0; i < 10 + cell * 4; ++i) {   // splatter around it
        const double a = rnd.real(0, 2 * M_PI), d = rnd.real(1.05, 1.7);
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, rnd.real(0.6, 2.0), 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, palette::blood, 0.85);
        cairo_fill(cr);
    }
    glow(cr, cx - rx * 0.3, cy - ry * 0.3, rx * 0.3, ry * 0.3, Rgb{1, 0.7, 0.7}, 0.15);
}

// The explosion, 170 x 120, centred on the blast's depth point, so the ground it
// rises from is the bottom of the cell: cell 0 the flash, 1 the fireball growing
// (and dying down), 2 the full blast.
void drawExplosion(cairo_t* cr, int cell) {
    ArtRandom rnd(7200 + cell);
    const double cx = 85, ground = 112;
    const double size[3] = {0.35, 0.7, 1.0};
    const double s = size[cell];
    // scorch and shock ring on the floor
    glow(cr, cx, ground + 2, 70 * s + 10, 8 * s + 3, Rgb{0, 0, 0}, 0.45);
    if (cell > 0) {
        ellipsePath(cr, cx, ground + 1, 78 * s, 7 * s);
        stroke(cr, Pen{rgb(255, 220, 160), 2, 0.5});
    }
    // smoke behind the fire
    smoke(cr, rnd, cx, ground - 55 * s, 60 * s, 40 * s, 10, rgb(70, 62, 58), 0.55 * s + 0.2);
    // the fireball: overlapping billows, hottest in the middle
    const Rgb shells[4] = {rgb(170, 30, 10), rgb(235, 100, 20), rgb(255, 180, 40), rgb(255, 245, 200)};
    for (int layer = 0; layer < 4; ++layer) {
        const double r = (48 - layer * 9) * s;
        const int billows = 9 - layer;
        for (int i = 0; i < billows; ++i) {
            const double a = rnd.real(-M_PI, 0), d = rnd.real(0.2, 0.7) * r;
            const double bx = cx + std::cos(a) * d * 1.3, by = ground - r * 0.72 + std::sin(a) * d * 0.8;
            const double br = r * rnd.real(0.45, 0.7);
            cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
            setColor(cr, shells[layer], layer == 3 ? 0.9 : 0.95);
            cairo_fill(cr);
        }
    }
    glow(cr, cx, ground - 40 * s, 80 * s + 10, 55 * s + 8, rgb(255, 200, 90), 0.45);
    // debris and sparks flying out
    for (int i = 0; i < int(30 * s); ++i) {
        const double a = rnd.real(-M_PI * 0.95, -M_PI * 0.05), d = rnd.real(30, 80) * s;
        const double x = cx + std::cos(a) * d * 1.4, y = ground - 30 * s + std::sin(a) * d;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 4, y + std::sin(a) * 4);
        stroke(cr, Pen{rnd.chance(0.7) ? rgb(255, 220, 120) : rgb(40, 30, 25), rnd.real(1, 2.2)});
    }
    if (cell == 0) glow(cr, cx, ground - 14, 34, 26, Rgb{1, 1, 0.9}, 0.95);
}

// The tap-out hand: a forearm coming in from the left and its open hand, drawn once for
// each skin tone (tone x poses + pose). Pose 0 is raised to strike, pose 1 slaps the
// mat, its palm flat on the cell's mat line, with the slap's marks over it.
constexpr double kTapMat = kTapHandHeight / 2.0 + kTapHandMatBelowCentre;

void handOutline(cairo_t* cr, Rgb skin) {
    setColor(cr, skin);
    cairo_fill_preserve(cr);
    stroke(cr, Pen{palette::ink, 1.3});
}

// A forearm and an open hand, the fingers pointing along +x from the wrist at (0, 0).
void openHand(cairo_t* cr, Rgb skin) {
    cairo_move_to(cr, -13, -2.6);
    cairo_line_to(cr, 0, -3.2);
    cairo_line_to(cr, 0, 3.2);
    cairo_line_to(cr, -13, 2.6);
    cairo_close_path(cr);
    handOutline(cr, skin);
    // The palm, the four fingers together and the thumb apart from them.
    cairo_move_to(cr, -1, -3.6);
    cairo_curve_to(cr, 4, -4.6, 9, -4.4, 12.5, -3.2);
    cairo_curve_to(cr, 14.2, -2.4, 14.2, 1.6, 12.5, 2.4);
    cairo_curve_to(cr, 9, 3.6, 4, 4.4, -1, 3.6);
    cairo_close_path(cr);
    handOutline(cr, skin);
    cairo_move_to(cr, 2.5, -3.4);
    cairo_curve_to(cr, 4, -7.5, 6.5, -8.6, 8, -7.2);
    cairo_curve_to(cr, 8.4, -5.8, 6.5, -4.4, 5.5, -3.6);
    handOutline(cr, skin);
    setColor(cr, palette::ink, 0.6);
    cairo_set_line_width(cr, 0.8);
    for (double y : {-1.2, 1.0}) {
        cairo_move_to(cr, 7.5, y);
        cairo_line_to(cr, 13, y * 0.8);
    }
    cairo_stroke(cr);
}

void drawTapHand(cairo_t* cr, int cell) {
    const Rgb skin = palette::skins[cell / kTapHandPoses];
    cairo_save(cr);
    if (cell % kTapHandPoses == 0) {
        cairo_translate(cr, 17, 15);
        cairo_rotate(cr, -0.75);
        openHand(cr, skin);
    } else {
        glow(cr, 24, kTapMat + 0.5, 10, 2, Rgb{0, 0, 0}, 0.35);
        cairo_translate(cr, 17, kTapMat - 3.4);
        cairo_rotate(cr, 0.05);
        openHand(cr, skin);
        cairo_restore(cr);
        cairo_save(cr);
        // The slap's marks: short strokes fanning up from the palm, pale with a dark edge.
        for (int pass = 0; pass < 2; ++pass) {
            setColor(cr, pass == 0 ? palette::ink : Rgb{1, 1, 1});
            cairo_set_line_width(cr, pass == 0 ? 2.6 : 1.3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (double a : {-2.3, -1.75, -1.2}) {
                const double cx = 24, cy = kTapMat - 6;
                cairo_move_to(cr, cx + std::cos(a) * 6.5, cy + std::sin(a) * 6.5);
                cairo_line_to(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 12);
            }
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

void addEffectPictures(std::vector<Picture>& out) {
    out.push_back({"gfx/blood01.png", 30, 120, 2, drawBlood});
    out.push_back({"gfx/blood02.png", 85, 120, 3, drawStain});
    out.push_back({"items/explosion.png", 170, 120, 3, drawExplosion});
    out.push_back({"gfx/taphand.png", kTapHandWidth, kTapHandHeight, kTapHandCells, drawTapHand});
}

}  // namespace pictures

/*
 * Draws the pieces of the stands: a barricade of alternating sponsor boards, tiers of empty seats
 * shaded deeper toward the front, random spectator looks, and a pass over a list of fans. Each
 * piece takes its variety from an ArtRandom, either seeded here or passed in, so a given seed or
 * generator state repeats the same picture.
 */
#include "pictures/stands.h"

#include <cmath>

#include "pictures/fan_signs.h"
#include "pictures/lettering.h"
#include "pictures/palette.h"

namespace pictures {

using datagen::ArtRandom;

namespace {

const Rgb kShirts[] = {rgb(180, 40, 40), rgb(40, 70, 160), rgb(230, 230, 225), rgb(30, 30, 34),  rgb(60, 130, 70),
                       rgb(220, 180, 50), rgb(120, 50, 140), rgb(200, 100, 40), rgb(90, 90, 100), rgb(40, 150, 170),
                       rgb(200, 60, 120), rgb(150, 120, 90)};
const Rgb kHair[] = {rgb(30, 22, 18), rgb(70, 45, 25), rgb(140, 95, 50), rgb(200, 170, 100), rgb(15, 15, 15),
                     rgb(120, 120, 120), rgb(160, 60, 30)};

}  // namespace

void barricade(cairo_t* cr, double x, double y, double w, double h, unsigned seed) {
    fillVertical(cr, x, y, w, h, rgb(40, 42, 50), rgb(14, 15, 20));
    cairo_rectangle(cr, x, y, w, 4);
    setColor(cr, rgb(90, 95, 110));
    cairo_fill(cr);
    TextStyle board;
    board.face = Face::SansItalic;
    board.size = h * 0.5;
    board.tracking = 2;
    const char* words[] = {"KESTROVA", "LIVE", "KESTROVA", "WRESTLING"};
    ArtRandom rnd(seed);
    const double step = kBarricadeStep;
    // Board i sits 8 pixels inside its step and is step - 16 wide, leaving a 16-pixel gap between
    // boards; boards alternate crimson and navy, and the loop runs while a board's step starts
    // inside w.
    for (int i = 0; x + i * step < x + w; ++i) {
        const double bx = x + i * step + 8;
        roundedRect(cr, bx, y + 6, step - 16, h - 10, 2);
        setColor(cr, i % 2 ? palette::crimsonDark : rgb(20, 30, 62));
        cairo_fill(cr);
        board.fill = i % 2 ? palette::goldLight : rgb(235, 235, 240);
        // The word is i plus a random draw, wrapped by % 4 into the four words, so neighbours need
        // not follow the list's order.
        drawText(cr, words[(i + rnd.integer(0, 3)) % 4], bx + (step - 16) / 2, y + 6 + (h - 10) / 2, board);
    }
}

void emptySeats(cairo_t* cr, double x, double y, double w, double h, double rowH, double light) {
    fillVertical(cr, x, y, w, h, shade(rgb(14, 16, 24), light), shade(rgb(30, 33, 46), light));
    for (double ry = y + rowH * 0.4; ry < y + h; ry += rowH) {
        const double depth = (ry - y) / h;
        // Rows lower in the block are lit more, from 0.45 times light at the top toward the full
        // light at the bottom.
        const Rgb seat = shade(rgb(60, 26, 34), light * (0.45 + 0.55 * depth));
        // Each row starts fmod(ry * 7, rowH) in, staggering the rows: with rowH 20 and ry 30 the
        // first seat is 10 in.
        for (double sx = x + std::fmod(ry * 7, rowH); sx < x + w; sx += rowH * 0.95) {
            roundedRect(cr, sx, ry, rowH * 0.78, rowH * 0.55, rowH * 0.15);
            setColor(cr, seat);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, x, ry + rowH * 0.55, w, rowH * 0.12);
        setColor(cr, Rgb{0, 0, 0}, 0.5);
        cairo_fill(cr);
    }
}

Spectator randomLook(ArtRandom& rnd, double light) {
    Spectator s;
    s.skin = palette::skins[rnd.integer(0, 4)];
    s.shirt = mix(kShirts[rnd.integer(0, 11)], rgb(80, 82, 92), 0.3);
    s.hair = kHair[rnd.integer(0, 6)];
    // Draws under 5 keep hair style 0; the rest pick 1 to 4 with a second draw.
    s.hairStyle = rnd.integer(0, 9) < 5 ? 0 : rnd.integer(1, 4);
    s.armSpread = rnd.real(0.3, 1.4);
    s.light = light * rnd.real(0.85, 1.1);
    return s;
}

void drawFans(cairo_t* cr, const std::vector<Fan>& fans, bool cheering, ArtRandom& flashes, double flashCount,
              double w, double h) {
    for (const Fan& f : fans) {
        Spectator look = f.look;
        // Only a cheering fan with no sign raises both arms; a sign holder lifts the sign instead,
        // by 30 times scale when cheering and 2 otherwise.
        look.armsUp = cheering && f.cheers && f.sign < 0;
        drawSpectator(cr, f.x, f.shoulderY, f.scale, look);
        if (f.sign >= 0) {
            const double lift = cheering ? -30 * f.scale : -2 * f.scale;
            drawFanSign(cr, f.sign, f.x, f.shoulderY + lift, 40 * f.scale, 30 * f.scale);
        }
    }
    if (cheering) {
        // The flashes generator is drawn from only in the cheering picture; flashCount is cut to a
        // whole number.
        for (int i = 0; i < int(flashCount); ++i) {
            const double x = flashes.real(10, w - 10), y = flashes.real(h * 0.3, h * 0.8);
            glow(cr, x, y, 9, 9, Rgb{1, 1, 1}, 0.8);
            cairo_arc(cr, x, y, 1.5, 0, 2 * M_PI);
            setColor(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
        }
    }
}

}  // namespace pictures

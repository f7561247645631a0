// The weapons as they lie on the arena floor, two cells each: facing +x and -x.
#include <cmath>

#include "pictures/belts.h"
#include "pictures/catalogue.h"
#include "pictures/palette.h"
#include "pictures/prop_paint.h"

namespace pictures {

namespace {

using datagen::ArtRandom;
using namespace props;

// Flat things on the floor are seen squashed: depth shows at this fraction.
constexpr double kFlat = 0.42;

void chair(cairo_t* cr, int, ArtRandom&, bool) {
    // A folded steel chair lying flat, seen from above the ring: the back with the
    // hand slot across its top, a gap where the floor shows between back and seat,
    // the seat and the tube frame running past both to the rubber feet. Flat fills
    // and square corners: rounded, gradient-lit shapes read as a gas canister.
    floorShadow(cr, 88, 112, 52, 8);
    const Rgb metal = rgb(156, 162, 176);
    const Rgb tube = rgb(120, 126, 138);
    cairo_save(cr);
    cairo_translate(cr, 0, 104);
    cairo_scale(cr, 1.0, 0.55);   // plan view: y runs across the chair, 0 on its middle
    auto bar = [&](double x0, double y0, double x1, double y1, double w) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        strokeTwice(cr, Pen{shade(tube, 0.35), w + 2.4}, Pen{tube, w});
    };
    for (int side = -1; side <= 1; side += 2) {
        bar(40, side * 21, 136, side * 21, 4.5);   // the back legs, one tube with the back's frame
        bar(82, side * 16, 132, side * 17, 4);     // the front legs under the seat
    }
    bar(128, -21, 128, 21, 3.5);   // the foot bar
    for (int side = -1; side <= 1; side += 2) {   // rubber feet
        cairo_rectangle(cr, 134, side * 21 - 4, 6, 8);
        solid(cr, rgb(26, 26, 28), 0);
    }
    // the back: a flat plate, its top end slightly arched
    cairo_move_to(cr, 76, -23);
    cairo_line_to(cr, 44, -23);
    cairo_curve_to(cr, 38, -12, 38, 12, 44, 23);
    cairo_line_to(cr, 76, 23);
    cairo_close_path(cr);
    solid(cr, metal, 2.2);
    cairo_rectangle(cr, 46, -11, 7, 22);   // the hand slot
    solid(cr, rgb(30, 32, 38), 0);
    cairo_move_to(cr, 60, -19);           // a pressed rib across the back
    cairo_line_to(cr, 60, 19);
    stroke(cr, Pen{shade(metal, 0.7), 1.5});
    // the seat, folded flat between the legs
    cairo_rectangle(cr, 86, -19, 34, 38);
    solid(cr, shade(metal, 1.08), 2.2);
    cairo_rectangle(cr, 90, -15, 26, 30);
    stroke(cr, Pen{shade(metal, 0.75), 1.4});
    cairo_restore(cr);
    glow(cr, 58, 98, 14, 3, Rgb{1, 1, 1}, 0.35);
}

void streetSign(cairo_t* cr, int, ArtRandom&, bool mirrored) {
    floorShadow(cr, 86, 113, 60, 6);
    cairo_rectangle(cr, 26, 110, 120, 5);
    shaded(cr, 110, 115, rgb(140, 146, 152), 0.8);
    roundedRect(cr, 40, 92, 58, 24, 3);
    shaded(cr, 92, 116, rgb(20, 120, 60), 1);
    roundedRect(cr, 42.5, 94.5, 53, 19, 2);
    stroke(cr, Pen{Rgb{1, 1, 1}, 1.2});
    TextStyle t;
    t.size = 11;
    t.scaleX = 0.9;
    t.fill = Rgb{1, 1, 1};
    uprightText(cr, "MAIN ST", 69, 104, t, mirrored);
    cairo_rectangle(cr, 138, 106, 10, 12);   // the broken-off base
    solid(cr, rgb(90, 94, 100), 0.8);
}

void microphone(cairo_t* cr, int, ArtRandom&, bool) {
    floorShadow(cr, 85, 114, 28, 4);
    cairo_move_to(cr, 70, 113);   // the cable curling away
    cairo_curve_to(cr, 55, 118, 50, 106, 60, 108);
    cairo_curve_to(cr, 72, 111, 60, 120, 40, 116);
    stroke(cr, Pen{rgb(20, 20, 24), 2});
    roundedRect(cr, 68, 108, 30, 9, 4);
    shaded(cr, 108, 117, rgb(40, 40, 46), 1);
    cairo_rectangle(cr, 90, 108.5, 3, 8);
    solid(cr, rgb(190, 190, 196), 0);
    cairo_arc(cr, 102, 112, 7, 0, 2 * M_PI);
    shaded(cr, 105, 119, rgb(190, 194, 200), 1);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 97, 112 + i * 3);
        cairo_line_to(cr, 107, 112 + i * 3);
    }
    stroke(cr, Pen{rgb(90, 90, 96), 0.6, 0.8});
}

void beltOnFloor(cairo_t* cr, Belt belt) {
    floorShadow(cr, 86, 112, 56, 7);
    cairo_save(cr);
    cairo_translate(cr, kMidX, 108);
    cairo_scale(cr, 1.0, 0.55);
    cairo_rotate(cr, -0.05);
    drawBelt(cr, 0, 0, 116, 36, belt, false);
    cairo_restore(cr);
}

void worldBelt(cairo_t* cr, int, ArtRandom&, bool) { beltOnFloor(cr, Belt::World); }
void hardcoreBelt(cairo_t* cr, int, ArtRandom&, bool) { beltOnFloor(cr, Belt::Hardcore); }
void tagBelt(cairo_t* cr, int, ArtRandom&, bool) { beltOnFloor(cr, Belt::Tag); }

void tnt(cairo_t* cr, int, ArtRandom&, bool mirrored) {
    floorShadow(cr, 85, 114, 34, 5);
    const Rgb red = rgb(196, 36, 30);
    // three sticks lying side by side, the back one higher
    for (int i = 0; i < 3; ++i) {
        const double y = 99 + i * 6;
        roundedRect(cr, 58, y, 52, 9, 4);
        shaded(cr, y, y + 9, shade(red, 1.0 - 0.08 * (2 - i)), 1);
        ellipsePath(cr, 110, y + 4.5, 2.5, 4.5);
        solid(cr, rgb(230, 200, 160), 0.6);
    }
    for (double x : {66.0, 98.0}) {   // tape
        cairo_rectangle(cr, x, 98, 5, 23);
        solid(cr, rgb(40, 40, 44), 0);
    }
    TextStyle t;
    t.size = 8;
    t.fill = rgb(255, 235, 160);
    uprightText(cr, "TNT", 84, 111, t, mirrored);
    cairo_move_to(cr, 112, 110);   // fuse
    cairo_curve_to(cr, 122, 110, 122, 100, 130, 104);
    stroke(cr, Pen{rgb(70, 60, 40), 1.5});
}

void tacks(cairo_t* cr, int, ArtRandom& rnd, bool) {
    // the box they came in, tipped, and the tacks spread over the floor
    cairo_rectangle(cr, 122, 104, 18, 12);
    shaded(cr, 104, 116, rgb(230, 190, 50), 0.8);
    cairo_rectangle(cr, 122, 100, 18, 4);
    solid(cr, rgb(250, 220, 90), 0.6);
    for (int i = 0; i < 80; ++i) {
        const double a = rnd.real(0, 2 * M_PI), d = std::sqrt(rnd.real(0, 1));
        const double x = 80 + std::cos(a) * 52 * d, y = 108 + std::sin(a) * 10 * d;
        const bool gold = rnd.chance(0.6);
        const Rgb c = gold ? rgb(235, 190, 70) : rgb(200, 205, 215);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, 0.6);
        cairo_arc(cr, 0, 0, 2.1, 0, 2 * M_PI);
        cairo_restore(cr);
        solid(cr, c, 0.5);
        if (rnd.chance(0.5)) {   // point up
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rnd.real(-0.5, 0.5), y - 3.5);
            stroke(cr, Pen{rgb(230, 232, 240), 0.7});
        }
        cairo_arc(cr, x - 0.6, y - 0.5, 0.6, 0, 2 * M_PI);
        setColor(cr, Rgb{1, 1, 1}, 0.8);
        cairo_fill(cr);
    }
}

void pan(cairo_t* cr, int, ArtRandom&, bool) {
    floorShadow(cr, 90, 113, 40, 6);
    const Rgb iron = rgb(46, 46, 50);
    roundedRect(cr, 38, 106, 40, 6, 3);   // handle
    shaded(cr, 106, 112, iron, 1);
    cairo_arc(cr, 43, 109, 1.5, 0, 2 * M_PI);
    solid(cr, rgb(10, 10, 10), 0);
    ellipsePath(cr, 100, 110, 27, 10);
    shaded(cr, 100, 120, shade(iron, 1.2), 1.2);
    ellipsePath(cr, 100, 109, 22, 7.5);
    shaded(cr, 101, 117, shade(iron, 0.7), 0);
    glow(cr, 94, 107, 8, 2.5, Rgb{1, 1, 1}, 0.25);
}

void plank(cairo_t* cr, int, ArtRandom& rnd, bool) {
    floorShadow(cr, 86, 114, 62, 5);
    const Rgb pine = rgb(206, 166, 110);
    cairo_rectangle(cr, 24, 104, 122, 10);
    shaded(cr, 104, 114, pine, 0.8);
    cairo_save(cr);
    cairo_rectangle(cr, 24, 104, 122, 10);
    cairo_clip(cr);
    woodGrain(cr, rnd, 24, 104, 122, 10, pine);
    cairo_restore(cr);
    cairo_rectangle(cr, 24, 114, 122, 4);
    solid(cr, shade(pine, 0.7), 0.8);
    cairo_save(cr);   // a knot
    cairo_translate(cr, 70, 109);
    cairo_scale(cr, 4, 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    solid(cr, shade(pine, 0.55), 0);
}

void nailBat(cairo_t* cr, int, ArtRandom& rnd, bool) {
    floorShadow(cr, 88, 114, 56, 5);
    const Rgb ash = rgb(196, 150, 96);
    cairo_move_to(cr, 36, 110);   // knob, handle, barrel
    cairo_line_to(cr, 40, 107);
    cairo_line_to(cr, 78, 108);
    cairo_curve_to(cr, 100, 103, 120, 103, 138, 104);
    cairo_curve_to(cr, 144, 105, 144, 117, 138, 118);
    cairo_curve_to(cr, 120, 119, 100, 119, 78, 114);
    cairo_line_to(cr, 40, 115);
    cairo_line_to(cr, 36, 112);
    cairo_close_path(cr);
    shaded(cr, 103, 119, ash, 1);
    roundedRect(cr, 33, 106, 5, 11, 2);
    solid(cr, shade(ash, 0.8), 0.8);
    for (double x = 44; x < 74; x += 4) {   // grip tape
        cairo_move_to(cr, x, 108);
        cairo_line_to(cr, x + 2, 114);
    }
    stroke(cr, Pen{rgb(30, 30, 30), 1.6, 0.8});
    for (int i = 0; i < 14; ++i) {   // nails driven through the barrel
        const double x = rnd.real(96, 138), y = rnd.real(106, 116);
        const double a = rnd.real(-2.6, -0.5), l = rnd.real(5, 9);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l);
        strokeTwice(cr, Pen{rgb(60, 60, 66), 1.4}, Pen{rgb(210, 214, 222), 0.7});
    }
}

}  // namespace

void addWeaponPictures(std::vector<Picture>& out) {
    struct Row {
        const char* file;
        PropArt art;
    };
    const Row rows[] = {
        {"items/chair.png", chair},          {"items/sign.png", streetSign},  {"items/mic.png", microphone},
        {"items/belt01.png", worldBelt},     {"items/belt02.png", hardcoreBelt}, {"items/belt03.png", tagBelt},
        {"items/tnt.png", tnt},              {"items/tacks.png", tacks},      {"items/pan.png", pan},
        {"items/2x4.png", plank},            {"items/bat.png", nailBat},
    };
    unsigned seed = 6000;
    for (const Row& row : rows) {
        const PropArt art = row.art;
        const unsigned s = seed++;
        out.push_back({row.file, kCellW, kCellH, 2, [art, s](cairo_t* cr, int cell) { weaponCell(cr, cell, art, s); }});
    }
}

}  // namespace pictures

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

// Drawn at the men's scale: a man stands 130 pixels tall, so a folded chair, some 85 cm
// long, lies 60 pixels long; a title belt with its strap laid out, a little over a metre,
// 76.
constexpr double kChairLength = 60, kBeltLength = 76;

// A folded steel chair dropped face up on the mat, turned a little from square, seen as
// the camera sees the ring, from the front and above: drawn flat, then squashed by the
// view. The back's rounded top with its hand slot, the seat folded flat against it in a
// lighter plate, and the tube frame running past both to the feet, which splay wider
// than the seat as a folding chair's legs do, with the cross bar between them. Dark tubes
// round light plates, so it reads against the blue canvas as much as the grey floor;
// square on and gradient-lit it read as a box.
void chair(cairo_t* cr, int, ArtRandom&, bool) {
    constexpr double kWidth = 26, kTurn = -0.2, kView = 0.5;
    const Rgb plate = rgb(184, 190, 202), tube = rgb(70, 74, 84), ink = rgb(20, 22, 28);
    floorShadow(cr, kMidX + 2, 112, kChairLength * 0.58, 7, 0.5);
    cairo_save(cr);
    cairo_translate(cr, kMidX, 106);
    cairo_scale(cr, 1.0, kView);
    cairo_rotate(cr, kTurn);
    // Plan: u along the chair from the back's top (-L/2) to the feet (+L/2), v across it.
    const double u0 = -kChairLength / 2, u1 = kChairLength / 2, half = kWidth / 2;
    auto bar = [&](double au, double av, double bu, double bv, double w) {
        cairo_move_to(cr, au, av);
        cairo_line_to(cr, bu, bv);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeTwice(cr, Pen{ink, w + 2.4}, Pen{tube, w});
    };
    for (int side = -1; side <= 1; side += 2) {
        bar(u0 + 4, side * half, u1 - 2, side * (half + 5), 3.2);   // a back leg, splaying to its foot
        bar(u0 + 30, side * (half - 3), u1 - 4, side * (half + 2), 2.6);   // a front leg, under the seat
    }
    bar(u1 - 7, -(half + 3.5), u1 - 7, half + 3.5, 2.6);   // the cross bar between the feet
    for (int side = -1; side <= 1; side += 2) {   // rubber feet
        roundedRect(cr, u1 - 3, side * (half + 5) - 3.5, 6, 7, 1.5);
        solid(cr, rgb(16, 16, 18), 0);
    }
    // The back: a plate with a rounded top end.
    cairo_move_to(cr, u0 + 27, -half - 1);
    cairo_line_to(cr, u0 + 8, -half - 1);
    cairo_curve_to(cr, u0 - 2, -half, u0 - 2, half, u0 + 8, half + 1);
    cairo_line_to(cr, u0 + 27, half + 1);
    cairo_close_path(cr);
    setColor(cr, plate);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    roundedRect(cr, u0 + 4, -6, 6, 12, 2.5);   // the hand slot
    solid(cr, rgb(16, 18, 24), 0);
    // The seat, folded flat, a lighter plate with its pressed rim.
    cairo_rectangle(cr, u0 + 30, -half + 2, 20, kWidth - 4);
    setColor(cr, shade(plate, 1.15));
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, u0 + 33, -half + 5, 14, kWidth - 10);
    stroke(cr, Pen{shade(plate, 0.7), 1.2});
    cairo_restore(cr);
    glow(cr, kMidX - 16, 102, 7, 1.8, Rgb{1, 1, 1}, 0.5);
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

// A belt lying on the mat, strap laid out: at the men's scale, and in the shade of the
// canvas it lies on, not lit as the menus show it held up under the lights.
void beltOnFloor(cairo_t* cr, Belt belt) {
    floorShadow(cr, kMidX + 1, 113, kBeltLength * 0.55, 5, 0.45);
    cairo_push_group(cr);
    cairo_translate(cr, kMidX, 110);
    cairo_scale(cr, 1.0, 0.55);
    cairo_rotate(cr, -0.05);
    drawBelt(cr, 0, 0, kBeltLength, 24, belt, false);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0.02, 0.03, 0.08, 0.32);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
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

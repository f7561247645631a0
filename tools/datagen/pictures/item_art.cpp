// The arena items, eight cells each: facing +x intact, broken, burning, (unused), then
// the same facing -x.
#include <cmath>

#include "pictures/catalogue.h"
#include "pictures/palette.h"
#include "pictures/prop_paint.h"

namespace pictures {

namespace {

using datagen::ArtRandom;
using namespace props;

// kSteel has the same value as the railing colour the hall picture darkens and passes to
// railingFrame; the other four colours are only used in this file.
const Rgb kWood = rgb(156, 104, 58), kDarkWood = rgb(110, 70, 38), kSteel = rgb(150, 156, 166),
          kDarkSteel = rgb(70, 74, 82), kCanvas = rgb(24, 26, 34);

// Packs the four corners into the array polygon takes, so callers can give them inline; every
// caller follows it with its own fill, shade or stroke.
void quad(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    const double p[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    polygon(cr, p, 4);
}

// Each splinter starts up to 3 across and 2 down or up from (x, y) and runs 4..10 out at an angle
// in [-π, 0], which is the upper half because cairo's y grows downwards; a = -π/2 with l = 8 ends
// at (x, y - 8), straight up. Each splinter takes six draws from rnd, so changing n shifts
// everything drawn after it from the same generator.
void splinters(cairo_t* cr, ArtRandom& rnd, double x, double y, int n, Rgb c) {
    for (int i = 0; i < n; ++i) {
        const double a = rnd.real(-M_PI, 0), l = rnd.real(4, 10);
        const double dy = rnd.real(-2, 2), dx = rnd.real(-3, 3);
        cairo_move_to(cr, x + dx, y + dy);
        cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l);
        stroke(cr, Pen{shade(c, rnd.real(0.8, 1.3)), rnd.real(1, 2)});
    }
}

// Scatters n skewed chips of size 1.5..4 uniformly over the box; each chip takes five draws
// (place, size, shade), so the order of calls on one rnd fixes the picture for a given seed.
void debris(cairo_t* cr, ArtRandom& rnd, double x0, double x1, double y0, double y1, int n, Rgb c) {
    for (int i = 0; i < n; ++i) {
        const double x = rnd.real(x0, x1), y = rnd.real(y0, y1), s = rnd.real(1.5, 4);
        quad(cr, x, y, x + s, y - s * 0.4, x + s * 1.3, y + s * 0.3, x + s * 0.2, y + s * 0.5);
        solid(cr, shade(c, rnd.real(0.7, 1.2)), 0.5);
    }
}

// A wooden board `width` wide from x0 seen from the front and a little above: its top
// face from row `top`, `depth` deep and shaded from `face`, the grain of `c` over it,
// and its front edge under it.
void board(cairo_t* cr, ArtRandom& rnd, double x0, double width, double top, double depth, double edge, Rgb face,
           Rgb c) {
    cairo_rectangle(cr, x0, top, width, depth);
    shaded(cr, top, top + depth, face);
    // The clip keeps the grain inside the top face; restoring before the front edge lets that
    // strip fall outside it.
    cairo_save(cr);
    cairo_rectangle(cr, x0, top, width, depth);
    cairo_clip(cr);
    woodGrain(cr, rnd, x0, top, width, depth, c);
    cairo_restore(cr);
    // The front edge sits directly under the face and uses the grain colour darkened to 0.7, so it
    // reads as the board's thickness.
    cairo_rectangle(cr, x0, top + depth, width, edge);
    solid(cr, shade(c, 0.7), 0.8);
}

// A table top from x0 to x1, its face a little lighter than its wood.
void tableTop(cairo_t* cr, ArtRandom& rnd, double x0, double x1, double top, double depth, double edge, Rgb c) {
    // Only sets the face shade to 1.1 times the wood; the grain keeps c itself.
    board(cr, rnd, x0, x1 - x0, top, depth, edge, shade(c, 1.1), c);
}

// ---- 0: the announce table ------------------------------------------------------------

// Half of the announce table, top and skirt, 74 wide from x0, standing on (x, 118) and
// tipped by angle about that point.
void announceHalf(cairo_t* cr, double x, double angle, double x0) {
    // Works in a frame pivoted on the foot, so x0 = 0 lays the half out to the right of the pivot
    // and x0 = -74 to its left; the 9-row top band sits above the 30-row skirt.
    cairo_save(cr);
    cairo_translate(cr, x, 118);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, x0, -44, 74, 9);
    shaded(cr, -44, -35, rgb(60, 62, 72));
    cairo_rectangle(cr, x0, -35, 74, 30);
    shaded(cr, -35, -5, kCanvas);
    cairo_rectangle(cr, x0, -35, 74, 2);
    solid(cr, palette::crimson, 0);
    cairo_restore(cr);
}

// Giving way under a body: each half tipped into the middle on its outer foot, a monitor
// and the papers thrown up.
void announceTableBreaking(cairo_t* cr, ArtRandom& rnd) {
    // The left half pivots at 11 and spans to 85, the right one pivots at 159 and spans back to
    // 85, so flat they would meet at x 85. Rotating by +0.3 and -0.3 drops each inner end by about
    // 74·sin 0.3 ≈ 22 rows, into a V.
    for (int side = -1; side <= 1; side += 2)
        announceHalf(cr, side < 0 ? 11 : 159, -side * 0.3, side < 0 ? 0 : -74);
    splinters(cr, rnd, kMidX - 4, 98, 8, rgb(90, 92, 100));
    splinters(cr, rnd, kMidX + 4, 98, 8, rgb(90, 92, 100));
    // A monitor flung up and to the right, turned 0.5 rad about its own centre at (122, 52).
    cairo_save(cr);
    cairo_translate(cr, 122, 52);
    cairo_rotate(cr, 0.5);
    quad(cr, -18, -12, 18, -12, 16, 12, -16, 12);
    shaded(cr, -12, 12, rgb(58, 60, 68));
    cairo_restore(cr);
    // Light chips over the break stand for the papers.
    debris(cr, rnd, 45, 125, 40, 80, 12, rgb(235, 235, 230));
}

void announceTable(cairo_t* cr, int state, ArtRandom& rnd, bool mirrored) {
    // The shadow goes down first in every state so the table always covers it.
    floorShadow(cr, kMidX, 114, 80, 9);
    // The breaking frame returns early because it needs no banner style.
    if (state == kBreaking) {
        announceTableBreaking(cr, rnd);
        return;
    }
    TextStyle banner;
    banner.face = Face::SansItalic;
    banner.size = 17;
    banner.tracking = 2;
    banner.fill = palette::gold;
    // State 0 is the whole table; any state other than 0 and kBreaking falls to the wreck below.
    if (state == 0) {
        // monitors (their backs face us), papers and a bell on the top
        for (int i = 0; i < 2; ++i) {
            const double mx = 30 + i * 72;
            quad(cr, mx, 46, mx + 38, 46, mx + 36, 70, mx + 2, 70);
            shaded(cr, 46, 70, rgb(58, 60, 68));
            cairo_rectangle(cr, mx + 15, 68, 8, 4);
            solid(cr, rgb(40, 40, 44));
            glow(cr, mx + 19, 46, 16, 4, palette::coolLight, 0.25);
        }
        tableTop(cr, rnd, 10, 160, 70, 9, 3, rgb(60, 62, 72));
        cairo_rectangle(cr, 76, 66, 16, 5);
        solid(cr, rgb(240, 240, 235), 0.5);
        // The arc from π to 2π is the upper half-disc, the bell resting on the top at row 68.
        cairo_arc(cr, 120, 68, 4, M_PI, 2 * M_PI);
        solid(cr, palette::gold, 0.5);
        // the skirt with the league's name
        cairo_rectangle(cr, 11, 82, 148, 35);
        shaded(cr, 82, 117, kCanvas, 1);
        cairo_rectangle(cr, 11, 82, 148, 2);
        solid(cr, palette::crimson, 0);
        // The text calls are the only place in this file that use the mirrored flag; the other
        // items take it unnamed.
        uprightText(cr, "KESTROVA", kMidX, 97, banner, mirrored);
        banner.size = 8;
        banner.fill = rgb(220, 220, 225);
        uprightText(cr, "LIVE  COMMENTARY", kMidX, 110, banner, mirrored);
    } else {
        // split in the middle, both halves dropped to the floor
        for (int side = -1; side <= 1; side += 2) announceHalf(cr, kMidX + side * 4, side * 0.28, side < 0 ? -74 : 0);
        splinters(cr, rnd, kMidX, 100, 7, rgb(90, 92, 100));
        // a monitor on the floor, screen cracked
        quad(cr, 116, 100, 152, 104, 150, 118, 114, 116);
        shaded(cr, 100, 118, rgb(50, 52, 60));
        cairo_move_to(cr, 125, 104);
        cairo_line_to(cr, 133, 110);
        cairo_line_to(cr, 128, 115);
        stroke(cr, Pen{palette::coolLight, 0.8, 0.8});
        debris(cr, rnd, 20, 150, 108, 118, 10, rgb(235, 235, 230));
        banner.size = 12;
        // Only part of the name is left, on the left-hand half.
        uprightText(cr, "KESTR", 52, 100, banner, mirrored);
    }
}

// ---- 1: the wooden table ----------------------------------------------------------------

// One half of a snapped top, hinged on its outer end at (px, py) and tipped by angle
// (positive drops the inner end when side < 0): top face, grain and front edge.
void snappedHalf(cairo_t* cr, ArtRandom& rnd, int side, double px, double py, double length, double angle,
                 double depth, Rgb c) {
    // The board runs from 8 outside the pivot to length - 8 inside it on either side, so the hinge
    // sits a little in from the outer end.
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, angle);
    board(cr, rnd, side < 0 ? -8 : 8 - length, length, 0, depth, 4, shade(c, 1.1), c);
    cairo_restore(cr);
}

// A steel leg from its top to the floor, bent at the knee by `bow` (buckling under the load).
void buckledLeg(cairo_t* cr, double x, double top, double bottom, double bow, Rgb c, double w) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + bow, (top + bottom) / 2);
    cairo_line_to(cr, x + bow / 3, bottom);
    setColor(cr, shade(c, 0.45));
    cairo_set_line_width(cr, w + 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    stroke(cr, Pen{c, w});
}

// The top snapping in the middle under a body: both halves tipped into a V on their
// still-standing legs, splinters and chips thrown up from the break.
constexpr double kSnapAngle = 0.42;

// Order gives the depth: thin dark back legs, then the halves, then the wider front legs over
// them. Each half is 72 long with its inner end 64 from the pivot, so kSnapAngle = 0.42 drops that
// end by about 64·sin 0.42 ≈ 26 rows.
void woodenTableBreaking(cairo_t* cr, ArtRandom& rnd) {
    buckledLeg(cr, 30, 80, 106, 5, kDarkSteel, 2.5);
    buckledLeg(cr, 140, 80, 106, -5, kDarkSteel, 2.5);
    for (int side = -1; side <= 1; side += 2) {
        const double px = side < 0 ? 22 : 148;
        snappedHalf(cr, rnd, side, px, 66, 72, -side * kSnapAngle, 13, kWood);
    }
    buckledLeg(cr, 22, 78, 119, 7, kSteel, 3.5);
    buckledLeg(cr, 148, 78, 119, -7, kSteel, 3.5);
    splinters(cr, rnd, kMidX - 4, 96, 8, kWood);
    splinters(cr, rnd, kMidX + 4, 96, 8, kWood);
    debris(cr, rnd, 50, 120, 48, 88, 12, kWood);
}

void woodenTable(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    floorShadow(cr, kMidX, 113, 76, 8);
    if (state == kBreaking) {
        woodenTableBreaking(cr, rnd);
    } else if (state == 0) {
        // Intact order is the same as breaking: back legs at 30 and 140, their cross braces, the
        // top, then the front legs further out at 22 and 148 and drawn thicker, so they look
        // nearer.
        leg(cr, 30, 80, 106, kDarkSteel);
        leg(cr, 140, 80, 106, kDarkSteel);
        cairo_move_to(cr, 30, 86);
        cairo_line_to(cr, 140, 100);
        cairo_move_to(cr, 140, 86);
        cairo_line_to(cr, 30, 100);
        stroke(cr, Pen{kDarkSteel, 1.5});
        tableTop(cr, rnd, 14, 156, 66, 13, 4, kWood);
        leg(cr, 22, 83, 119, kSteel, 3.5);
        leg(cr, 148, 83, 119, kSteel, 3.5);
    } else {
        // Each half is drawn in its own turned frame about (kMidX ± 3, 114), and its leg at ±62 is
        // drawn in that same frame so it turns with the board and stays fixed to it.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, kMidX + side * 3, 114);
            cairo_rotate(cr, side * 0.42);
            board(cr, rnd, side < 0 ? -70 : 0, 70, -12, 10, 4, kWood, kWood);
            const double lx = side < 0 ? -62 : 62;
            leg(cr, lx, 2, 28, kSteel, 3.5);
            cairo_restore(cr);
        }
        splinters(cr, rnd, kMidX, 108, 9, kWood);
        debris(cr, rnd, 40, 130, 110, 118, 8, kWood);
    }
}

// ---- 2: the glass table ---------------------------------------------------------------------

void glassShard(cairo_t* cr, ArtRandom& rnd, double x, double y, double s, Rgb glass) {
    // Each shard takes one draw for its opacity, 0.5..0.9, and gets a faint white edge.
    quad(cr, x, y, x + s, y - s * 0.5, x + s * 1.2, y + s * 0.2, x + s * 0.3, y + s * 0.4);
    setColor(cr, glass, rnd.real(0.5, 0.9));
    cairo_fill_preserve(cr);
    stroke(cr, Pen{Rgb{1, 1, 1}, 0.5, 0.7});
}

// The pane bursting under a body: the frame bowed in the middle, the pane's ends still
// in it, shards flung up and out from the middle.
void glassTableBreaking(cairo_t* cr, ArtRandom& rnd, Rgb glass) {
    // The pane's two ends, 20 wide at each end of the 38..132 frame, stay in place while the
    // middle is gone.
    for (double x0 : {38.0, 112.0}) {
        cairo_rectangle(cr, x0, 66, 20, 12);
        setColor(cr, glass, 0.5);
        cairo_fill(cr);
    }
    // Angles from -π to 0.3 send most of the 45 shards above row 84 and a few just below it; the
    // factor 1.3 on x makes the burst wider than tall, reaching up to 42·1.3 ≈ 55 either side of
    // the middle.
    for (int i = 0; i < 45; ++i) {
        const double a = rnd.real(-M_PI, 0.3), r = rnd.real(4, 42);
        glassShard(cr, rnd, kMidX + std::cos(a) * r * 1.3, 84 + std::sin(a) * r, rnd.real(1.5, 5), glass);
    }
    // The front rail bows down to row 90 at the middle, outlined the same way as buckledLeg with a
    // wider dark stroke under a lighter one.
    cairo_move_to(cr, 38, 77);
    cairo_line_to(cr, kMidX, 90);
    cairo_line_to(cr, 132, 77);
    setColor(cr, shade(kSteel, 0.45));
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    stroke(cr, Pen{kSteel, 2.5});
    // Front legs come last so they stand over the shards.
    for (double x : {38.0, 132.0}) leg(cr, x, 79, 119, kSteel, 3);
}

void glassTable(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    floorShadow(cr, kMidX, 113, 52, 7);
    const Rgb glass = rgb(170, 225, 240);
    // The back legs at 46 and 124 are drawn before the state is checked, so every state, breaking
    // included, shows them behind the glass.
    for (double x : {46.0, 124.0}) leg(cr, x, 76, 106, shade(kSteel, 0.8), 2.5);
    if (state == kBreaking) {
        glassTableBreaking(cr, rnd, glass);
        return;
    }
    if (state == 0) {
        cairo_rectangle(cr, 38, 66, 94, 12);
        setColor(cr, glass, 0.5);
        cairo_fill_preserve(cr);
        stroke(cr, Pen{rgb(230, 250, 255), 1, 0.9});
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 50 + i * 25, 77);
            cairo_line_to(cr, 60 + i * 25, 67);
            stroke(cr, Pen{Rgb{1, 1, 1}, 1.5, 0.6});
        }
    } else {
        // frame left, glass all over the floor
        for (int i = 0; i < 5; ++i) {
            const double x = 42 + i * 20;
            cairo_move_to(cr, x, 78);
            const double dy = rnd.real(3, 8), dx = rnd.real(3, 8);
            cairo_line_to(cr, x + dx, 78 + dy);
            cairo_line_to(cr, x + rnd.real(8, 14), 78);
            setColor(cr, glass, 0.6);
            cairo_fill(cr);
        }
        for (int i = 0; i < 40; ++i) {
            const double x = rnd.real(20, 150), y = rnd.real(104, 119);
            glassShard(cr, rnd, x, y, rnd.real(1.5, 5), glass);
        }
    }
    // The rail and the front legs go over both the whole and the broken glass; the breaking frame
    // has already returned with its own bowed rail.
    cairo_rectangle(cr, 38, 76, 94, 3);
    solid(cr, kSteel, 0.7);
    for (double x : {38.0, 132.0}) leg(cr, x, 79, 119, kSteel, 3);
}

// ---- 3: the trash can ---------------------------------------------------------------------

void ribs(cairo_t* cr, double x0, double x1, double y0, double y1, Rgb c) {
    // One rib every 6 from x0 + 5 while x < x1 - 2; for the can's 66..104 that gives ribs at 71,
    // 77, 83, 89, 95 and 101, all stroked at once.
    for (double x = x0 + 5; x < x1 - 2; x += 6) {
        cairo_move_to(cr, x, y0 + 3);
        cairo_line_to(cr, x, y1 - 2);
    }
    stroke(cr, Pen{shade(c, 0.6), 1, 0.6});
}

void trashCan(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    const Rgb metal = rgb(160, 166, 172);
    if (state == 0) {
        floorShadow(cr, kMidX, 116, 26, 5);
        cairo_move_to(cr, 66, 72);
        cairo_line_to(cr, 104, 72);
        cairo_line_to(cr, 102, 117);
        cairo_curve_to(cr, 95, 121, 75, 121, 68, 117);
        cairo_close_path(cr);
        cylinder(cr, 66, 104, metal);
        ribs(cr, 66, 104, 74, 116, metal);
        ellipsePath(cr, kMidX, 70, 22, 5.5);
        shaded(cr, 64, 76, shade(metal, 1.1));
        // The 8 x 3 scale turns the unit half-circle into the lid's handle, 16 wide and 3 high
        // above row 66; restoring before the stroke keeps the 1.5 line width unscaled.
        cairo_save(cr);
        cairo_translate(cr, kMidX, 66);
        cairo_scale(cr, 8, 3);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        stroke(cr, Pen{shade(metal, 0.5), 1.5});
    } else {
        floorShadow(cr, kMidX, 114, 42, 6);
        // knocked over, open end towards +x, rubbish spilling out
        debris(cr, rnd, 100, 150, 108, 119, 14, rgb(200, 190, 160));
        cairo_move_to(cr, 50, 96);
        cairo_line_to(cr, 100, 92);
        cairo_line_to(cr, 102, 116);
        cairo_line_to(cr, 52, 118);
        cairo_close_path(cr);
        shaded(cr, 92, 118, metal);
        cairo_move_to(cr, 60, 95);
        cairo_line_to(cr, 62, 117);
        cairo_move_to(cr, 75, 94);
        cairo_line_to(cr, 74, 117);
        setColor(cr, shade(metal, 0.6), 0.6);
        cairo_stroke(cr);
        // a dent
        glow(cr, 82, 104, 8, 5, Rgb{0, 0, 0}, 0.35);
        // The dark ellipse at x 101 is the open mouth, standing 25 rows tall on the can's end.
        ellipsePath(cr, 101, 104, 5, 12.5);
        solid(cr, rgb(30, 30, 32), 1);
        // the lid, flat on the floor
        ellipsePath(cr, 35, 115, 18, 4.5);
        shaded(cr, 110, 120, metal);
    }
}

// ---- 4: the steel steps ----------------------------------------------------------------------

void diamondPlate(cairo_t* cr, double x, double y, double w, double h) {
    // Rows of ridges are 5 apart and each row is shifted by fmod(py, 10) / 2: from y 56 the rows
    // 58, 63, 68 start 4, 1.5, 4 in, so alternate rows stagger into a diamond pattern.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (double py = y + 2; py < y + h; py += 5)
        for (double px = x + 2 + std::fmod(py, 10) * 0.5; px < x + w; px += 7) {
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + 3, py - 1.5);
        }
    stroke(cr, Pen{Rgb{1, 1, 1}, 1, 0.35});
    cairo_restore(cr);
}

void stepsBlock(cairo_t* cr) {
    // three steps climbing towards -x; each tread shows its top as a band
    const double treads[3][3] = {{100, 132, 92}, {70, 100, 74}, {40, 70, 56}};   // x0, x1, tread row
    // The outline runs along the floor from 40 to 132, then up through each tread's right and left
    // ends at rows 92, 74 and 56, and closes back down to (40, 119): a staircase profile climbing
    // to the left.
    cairo_move_to(cr, 40, 119);
    cairo_line_to(cr, 132, 119);
    for (auto& t : treads) {
        cairo_line_to(cr, t[1], t[2]);
        cairo_line_to(cr, t[0], t[2]);
    }
    cairo_close_path(cr);
    shaded(cr, 56, 119, kSteel, 1.2);
    diamondPlate(cr, 40, 56, 92, 63);
    // Each tread gets a lighter 14-row band above its row with a dark recess inset 3 on each side.
    for (auto& t : treads) {
        cairo_rectangle(cr, t[0], t[2] - 14, t[1] - t[0], 14);
        shaded(cr, t[2] - 14, t[2], shade(kSteel, 1.15), 1);
        roundedRect(cr, t[0] + 3, t[2] - 12, t[1] - t[0] - 6, 10, 2);
        solid(cr, rgb(30, 30, 34), 0);
    }
    cairo_rectangle(cr, 40, 116, 92, 3);
    solid(cr, kDarkSteel, 0);
}

void steelSteps(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    floorShadow(cr, 86, 114, 56, 7);
    if (state == 0) {
        stepsBlock(cr);
    } else {
        // Translating to the front foot (132, 119), turning 0.5 rad and squashing to 0.95 x 0.8,
        // then translating back, tips the block about that foot instead of about the origin.
        cairo_save(cr);   // tipped over forwards, dented
        cairo_translate(cr, 132, 119);
        cairo_rotate(cr, 0.5);
        cairo_scale(cr, 0.95, 0.8);
        cairo_translate(cr, -132, -119);
        stepsBlock(cr);
        cairo_restore(cr);
        glow(cr, 80, 100, 10, 6, Rgb{0, 0, 0}, 0.4);
        debris(cr, rnd, 30, 60, 112, 119, 4, kSteel);
    }
}

// ---- 5: the barbed-wire board ----------------------------------------------------------------

void barbedWire(cairo_t* cr, ArtRandom& rnd, double x0, double x1, double y, double amp) {
    // The wire follows sin(x / 2)·amp sampled every 6; strokeTwice lays a dark pen under a lighter
    // thin one. The barbs are little crosses on the same wave, 7..11 apart at random, so each
    // strand takes a varying number of draws.
    cairo_move_to(cr, x0, y);
    for (double x = x0; x <= x1; x += 6) cairo_line_to(cr, x, y + std::sin(x * 0.5) * amp);
    strokeTwice(cr, Pen{rgb(60, 60, 64), 1.6}, Pen{rgb(200, 204, 210), 0.8});
    for (double x = x0 + 4; x < x1; x += rnd.real(7, 11)) {
        const double by = y + std::sin(x * 0.5) * amp;
        cairo_move_to(cr, x - 2, by - 2);
        cairo_line_to(cr, x + 2, by + 2);
        cairo_move_to(cr, x + 2, by - 2);
        cairo_line_to(cr, x - 2, by + 2);
        stroke(cr, Pen{rgb(220, 224, 230), 0.9});
    }
}

void wireBoard(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    floorShadow(cr, kMidX, 114, 50, 6);
    const Rgb board = rgb(176, 138, 90);
    if (state == 0) {
        for (double x : {52.0, 110.0}) {   // cinder blocks
            cairo_rectangle(cr, x, 102, 16, 17);
            shaded(cr, 102, 119, rgb(140, 140, 136));
        }
        cairo_rectangle(cr, 44, 86, 82, 14);
        shaded(cr, 86, 100, board);
        cairo_rectangle(cr, 44, 100, 82, 4);
        solid(cr, shade(board, 0.65), 0.8);
        // Three strands at rows 89, 94 and 99 run across the board, which spans 44..126 between
        // rows 86 and 100.
        for (int i = 0; i < 3; ++i) barbedWire(cr, rnd, 46, 124, 89 + i * 5, 1.5);
    } else {
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, kMidX + side * 2, 117);
            cairo_rotate(cr, side * 0.3);
            const double x0 = side < 0 ? -42 : 0;
            cairo_rectangle(cr, x0, -12, 42, 11);
            shaded(cr, -12, -1, board);
            barbedWire(cr, rnd, x0 + 2, x0 + 40, -7, 2);
            cairo_restore(cr);
        }
        splinters(cr, rnd, kMidX, 110, 8, board);
        barbedWire(cr, rnd, 30, 150, 114, 3);
    }
}

// ---- 6: the railing ------------------------------------------------------------------------------

void railing(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    // The upright frame spans 32..138 by 56..114, a 106 x 58 section with feet 4 in from each end:
    // the same sizes the hall picture scales down for its railings.
    floorShadow(cr, kMidX, 114, 58, 6);
    if (state == 0) {
        railingFrame(cr, 32, 138, 56, 114, kSteel);
        for (double x : {36.0, 134.0}) {   // feet
            cairo_rectangle(cr, x - 8, 112, 16, 7);
            shaded(cr, 112, 119, kDarkSteel);
        }
    } else {
        // Scaling to 0.38 about (kMidX, 108) and translating back by row 85, the frame's middle
        // ((56 + 114) / 2), puts that middle on row 108 and squashes the 58 rows to about 22, so
        // the frame lies flat.
        cairo_save(cr);   // knocked flat on the floor and bent
        cairo_translate(cr, kMidX, 108);
        cairo_scale(cr, 1.0, 0.38);
        cairo_rotate(cr, 0.06);
        cairo_translate(cr, -kMidX, -85);
        railingFrame(cr, 30, 140, 56, 114, kSteel);
        cairo_restore(cr);
        debris(cr, rnd, 40, 130, 112, 119, 4, kSteel);
    }
}

// ---- 7: the ladder -------------------------------------------------------------------------------

void ladderRails(cairo_t* cr, double x0, double x1, double backY, double frontY) {
    const Rgb alu = rgb(196, 200, 206);
    // Rungs every 13 from x0 + 8 while x < x1 - 4, drawn before the rails so the rails cover their
    // ends; 28..142 gives 8 rungs, from 36 to 127. The back rail is thinner and darker than the
    // front one.
    for (double x = x0 + 8; x < x1 - 4; x += 13) {   // rungs between the rails
        cairo_rectangle(cr, x, backY, 4, frontY - backY);
        cylinder(cr, x, x + 4, shade(alu, 0.9), 0.6);
    }
    cairo_rectangle(cr, x0, backY - 2, x1 - x0, 4);
    shaded(cr, backY - 2, backY + 2, shade(alu, 0.85));
    cairo_rectangle(cr, x0, frontY - 2, x1 - x0, 5);
    shaded(cr, frontY - 2, frontY + 3, alu);
}

void ladder(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    floorShadow(cr, kMidX, 110, 64, 9);
    if (state == 0) {
        ladderRails(cr, 28, 142, 100, 115);
        for (double x : {28.0, 138.0}) {   // rubber feet
            cairo_rectangle(cr, x, 97, 4, 21);
            solid(cr, rgb(30, 30, 30), 0);
        }
    } else {
        // Both halves turn about the same point (kMidX, 108) in opposite directions, so the ladder
        // is bent at its middle.
        for (int side = -1; side <= 1; side += 2) {   // bent in the middle
            cairo_save(cr);
            cairo_translate(cr, kMidX, 108);
            cairo_rotate(cr, side * -0.18);
            ladderRails(cr, side < 0 ? -58 : 0, side < 0 ? 0 : 58, -8, 7);
            cairo_restore(cr);
        }
        debris(cr, rnd, 60, 110, 112, 119, 3, rgb(196, 200, 206));
    }
}

// ---- 8: the barrel ------------------------------------------------------------------------------

void barrel(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    const Rgb oak = rgb(150, 96, 52);
    if (state == 0) {
        floorShadow(cr, kMidX, 116, 30, 5);
        cairo_move_to(cr, 66, 66);
        cairo_curve_to(cr, 60, 80, 60, 104, 66, 117);
        cairo_line_to(cr, 104, 117);
        cairo_curve_to(cr, 110, 104, 110, 80, 104, 66);
        cairo_close_path(cr);
        cylinder(cr, 61, 109, oak);
        for (double x = 70; x < 102; x += 7) {   // staves
            cairo_move_to(cr, x, 68);
            cairo_curve_to(cr, x - 2, 85, x - 2, 100, x, 116);
        }
        stroke(cr, Pen{shade(oak, 0.55), 0.8, 0.7});
        for (double y : {73.0, 91.0, 110.0}) {   // hoops
            // Hoops follow the bulge: bulge = 4 - |y - 91|·0.1 gives a width of 44 at row 91 but
            // 40.4 at row 73 and 40.2 at row 110.
            const double bulge = 4 - std::abs(y - 91) * 0.1;
            cairo_rectangle(cr, 63 - bulge + 4, y - 2, 44 + 2 * bulge - 8, 4);
            cylinder(cr, 60, 110, rgb(70, 70, 74), 0.6);
        }
        ellipsePath(cr, kMidX, 66, 19, 4.5);
        shaded(cr, 61, 71, shade(oak, 1.1));
    } else {
        floorShadow(cr, kMidX, 114, 44, 6);
        // Eight staves near x 40 + 12i, each moved by up to ±4 and tilted by up to ±0.9 rad; two
        // loose hoops lie in front.
        for (int i = 0; i < 8; ++i) {   // staves lying about
            const double x = 40 + i * 12 + rnd.real(-4, 4), y = 104 + rnd.real(-4, 10);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rnd.real(-0.9, 0.9));
            roundedRect(cr, -3, -14, 6, 28, 2);
            shaded(cr, -14, 14, oak);
            cairo_restore(cr);
        }
        for (int i = 0; i < 2; ++i) {
            ellipsePath(cr, 70 + i * 34, 112, 20, 5);
            stroke(cr, Pen{rgb(60, 60, 64), 2.5});
        }
    }
}

// ---- 9: the shopping cart --------------------------------------------------------------------

// The basket's outline: a wire trapezoid.
void basketPath(cairo_t* cr) {
    // The same path serves for the fill and the outline and then as the clip for the mesh.
    const double basket[8] = {40, 56, 130, 56, 122, 94, 48, 94};
    polygon(cr, basket, 4);
}

// The basket, its rim and its wire mesh.
void cartBasket(cairo_t* cr, Rgb wire) {
    basketPath(cr);
    setColor(cr, wire, 0.18);
    cairo_fill_preserve(cr);
    strokeTwice(cr, Pen{shade(wire, 0.5), 2.2}, Pen{wire, 1.2});
    cairo_save(cr);
    basketPath(cr);
    cairo_clip(cr);
    // Mesh lines run past the basket on both sides and are cut back to the trapezoid by the clip;
    // the vertical ones lean 2 to the right.
    for (double x = 34; x < 136; x += 6) {
        cairo_move_to(cr, x, 56);
        cairo_line_to(cr, x + 2, 94);
    }
    for (double y = 62; y < 94; y += 7) {
        cairo_move_to(cr, 30, y);
        cairo_line_to(cr, 140, y);
    }
    stroke(cr, Pen{wire, 0.8, 0.85});
    cairo_restore(cr);
}

// Back wheels, frame, basket, handle, front wheels: each is painted over the one before, so the
// front wheels are the nearest.
void cartBody(cairo_t* cr) {
    const Rgb wire = rgb(190, 196, 204), red = rgb(200, 30, 40);
    // wheels behind
    for (double x : {56.0, 112.0}) {
        cairo_arc(cr, x + 4, 108, 4, 0, 2 * M_PI);
        solid(cr, rgb(40, 40, 40), 0.6);
    }
    // frame down to the wheels
    cairo_move_to(cr, 44, 94);
    cairo_line_to(cr, 50, 113);
    cairo_line_to(cr, 116, 113);
    cairo_line_to(cr, 124, 94);
    stroke(cr, Pen{shade(wire, 0.6), 2.5});
    cartBasket(cr, wire);
    // handle, on the side it is pushed from
    cairo_move_to(cr, 40, 57);
    cairo_line_to(cr, 30, 50);
    stroke(cr, Pen{shade(wire, 0.6), 2.5});
    roundedRect(cr, 24, 46, 12, 6, 3);
    solid(cr, red, 0.8);
    // wheels in front
    for (double x : {52.0, 114.0}) {
        cairo_arc(cr, x, 114, 5, 0, 2 * M_PI);
        solid(cr, rgb(25, 25, 25), 0.8);
        cairo_arc(cr, x, 114, 1.5, 0, 2 * M_PI);
        solid(cr, rgb(150, 150, 150), 0);
    }
}

void cart(cairo_t* cr, int state, ArtRandom& rnd, bool) {
    floorShadow(cr, kMidX, 114, 50, 6);
    if (state == 0) {
        cartBody(cr);
    } else {
        // The cart is turned -1.45 rad and narrowed to 0.62 x 0.9 about (80, 119); the last
        // translate maps (85, 119) of the upright cart onto that pivot.
        cairo_save(cr);   // on its side, wheels towards +x
        cairo_translate(cr, 80, 119);
        cairo_rotate(cr, -1.45);
        cairo_scale(cr, 0.62, 0.9);
        cairo_translate(cr, -85, -119);
        cartBody(cr);
        cairo_restore(cr);
        debris(cr, rnd, 30, 140, 112, 119, 5, rgb(190, 196, 204));
    }
}

}  // namespace

// Each row gives a picture file, its drawing function and the flame width and base handed on to
// itemCell; each picture has 8 cells of kCellW x kCellH.
void addItemPictures(std::vector<Picture>& out) {
    struct Row {
        const char* file;
        PropArt art;
        double flameWidth, flameBase;
    };
    const Row rows[] = {
        {"items/announce.png", announceTable, 130, 112}, {"items/table.png", woodenTable, 120, 114},
        {"items/glass.png", glassTable, 90, 114},        {"items/trash.png", trashCan, 70, 112},
        {"items/steps.png", steelSteps, 80, 110},        {"items/wire.png", wireBoard, 90, 114},
        {"items/railing.png", railing, 100, 116},        {"items/ladder.png", ladder, 110, 114},
        {"items/barrel.png", barrel, 80, 114},           {"items/cart.png", cart, 90, 114},
    };
    unsigned seed = 5000;
    for (const Row& row : rows) {
        // The lambda captures copies of these values, not the loop's row reference, since the row
        // array is local and gone once this function returns.
        const PropArt art = row.art;
        const double w = row.flameWidth, b = row.flameBase;
        const unsigned s = seed;
        out.push_back({row.file, kCellW, kCellH, 8, [art, s, w, b](cairo_t* cr, int cell) { itemCell(cr, cell, art, s, w, b); }});
        // Seeds run 5000, 5100, … 5900 over the ten rows, so each item has its own random stream.
        seed += 100;
    }
}

}  // namespace pictures

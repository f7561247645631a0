// The six rings (mat, apron, skirt, back posts and the back and side ropes), their
// front ropes drawn over the wrestlers, and the steel cage.
#include <cmath>
#include <string>

#include "pictures/catalogue.h"
#include "pictures/lettering.h"
#include "pictures/palette.h"
#include "pictures/ring_geometry.h"

namespace pictures {

namespace {

using namespace ring;

// Colours for one ring style: ropes[i] colours the rope at kRopeHeights[i], pad the turnbuckle
// pads and post the posts.
struct RingScheme {
    Rgb mat, apron, edge, skirt, lettering, ropes[3], pad, post;
};

// One row per ring style, in the order the arena set-up counts them.
const RingScheme kSchemes[6] = {
    // classic: white canvas, black skirt, red-white-blue ropes
    {rgb(226, 226, 220), rgb(196, 196, 190), rgb(40, 40, 48), rgb(22, 22, 28), rgb(240, 240, 240),
     {rgb(200, 30, 40), rgb(235, 235, 235), rgb(30, 70, 180)}, rgb(30, 60, 160), rgb(170, 176, 186)},
    // royal: blue canvas, gold trim
    {rgb(44, 78, 160), rgb(32, 56, 120), rgb(240, 190, 70), rgb(16, 24, 62), rgb(245, 200, 80),
     {rgb(240, 240, 245), rgb(240, 240, 245), rgb(240, 240, 245)}, rgb(230, 176, 50), rgb(220, 190, 110)},
    // hardcore: charcoal canvas, red ropes
    {rgb(78, 76, 74), rgb(58, 56, 54), rgb(170, 20, 20), rgb(12, 12, 12), rgb(220, 30, 30),
     {rgb(30, 30, 30), rgb(190, 25, 25), rgb(30, 30, 30)}, rgb(180, 20, 20), rgb(60, 62, 66)},
    // fire: red canvas, yellow ropes
    {rgb(176, 34, 30), rgb(130, 22, 20), rgb(255, 190, 30), rgb(24, 8, 6), rgb(255, 180, 40),
     {rgb(255, 210, 40), rgb(255, 210, 40), rgb(255, 210, 40)}, rgb(20, 20, 20), rgb(40, 40, 44)},
    // jade: green canvas, white and green ropes
    {rgb(36, 128, 104), rgb(26, 96, 78), rgb(235, 240, 235), rgb(12, 42, 36), rgb(235, 245, 240),
     {rgb(240, 245, 240), rgb(40, 170, 120), rgb(240, 245, 240)}, rgb(240, 245, 240), rgb(160, 170, 170)},
    // gold: cream canvas, black and gold
    {rgb(222, 198, 132), rgb(190, 164, 100), rgb(20, 20, 20), rgb(18, 16, 12), rgb(240, 190, 70),
     {rgb(235, 180, 50), rgb(20, 20, 20), rgb(235, 180, 50)}, rgb(20, 20, 20), rgb(230, 180, 60)},
};

// World x = 0 lands at pixel kOriginX, and rows are shifted up by kOriginRow, so py(kOriginRow) is
// 0.
double px(double worldX) { return worldX + kOriginX; }
double py(double row) { return row - kOriginRow; }

// Strokes one curve four times: a faint shadow 1.2 lower, a dark edge, the rope colour, then a
// thin highlight 0.8 higher. Both control points sit at the sagged midpoint's height, so the curve
// dips three quarters of sag: a level rope with sag 2.0 drops 1.5 px at its middle.
void rope(cairo_t* cr, double x1, double y1, double x2, double y2, double sag, Rgb c) {
    auto path = [&](double dy) {
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2 + sag;
        cairo_move_to(cr, x1, y1 + dy);
        cairo_curve_to(cr, (x1 + mx) / 2, my + dy, (x2 + mx) / 2, my + dy, x2, y2 + dy);
    };
    // Round caps stay set on the context after the call.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path(1.2);
    stroke(cr, Pen{Rgb{0, 0, 0}, 4.5, 0.25});
    path(0);
    stroke(cr, Pen{shade(c, 0.45), 4.2});
    path(0);
    stroke(cr, Pen{c, 3.0});
    path(-0.8);
    stroke(cr, Pen{shade(c, 1.6), 0.9, 0.8});
}

// The gradient puts the highlight left of centre, then a cap 3 px wider and 5 px tall straddles
// the top.
void post(cairo_t* cr, double x, double top, double bottom, double width, Rgb c) {
    cairo_rectangle(cr, x - width / 2, top, width, bottom - top);
    fillPathLinear(cr, {x - width / 2, 0}, {x + width / 2, 0},
                   {{0, shade(c, 0.45)}, {0.35, shade(c, 1.35)}, {0.6, c}, {1, shade(c, 0.35)}});
    roundedRect(cr, x - width / 2 - 1.5, top - 3, width + 3, 5, 2);
    setColor(cr, shade(c, 0.7));
    cairo_fill(cr);
}

// A 14 x 11 rounded pad centred on (x, y), bevelled and outlined.
void pad(cairo_t* cr, double x, double y, Rgb c) {
    roundedRect(cr, x - 7, y - 5.5, 14, 11, 3.5);
    fillBevel(cr, y - 5.5, y + 5.5, c, 1.5, 0.55);
    stroke(cr, Pen{shade(c, 0.3), 1});
}

// The platform's top: the apron, the mat inside the ropes and the trim line just inside them.
void ringMat(cairo_t* cr, const RingScheme& s, int style, const double (&platform)[8]) {
    // apron: the whole platform top
    polygon(cr, platform, 4);
    // Darker toward the back row, full apron colour at the front.
    fillPathVertical(cr, py(kApronBackRow), py(kApronFrontRow), shade(s.apron, 0.7), s.apron);
    // mat inside the ropes
    const double mat[8] = {px(-kBackPostX), py(kMatBackRow), px(kBackPostX), py(kMatBackRow),
                           px(kFrontPostX), py(kMatFrontRow), px(-kFrontPostX), py(kMatFrontRow)};
    // The mat's back corners are the back posts and its front corners the front posts.
    polygon(cr, mat, 4);
    fillPathLinear(cr, {0, py(kMatBackRow)}, {0, py(kMatFrontRow)},
                   {{0, shade(s.mat, 0.82)}, {0.5, s.mat}, {1, shade(s.mat, 0.92)}});
    // Mottle and grain cover the rectangle bounding the whole apron; seeds 100 + style and 200 +
    // style give each ring its own texture, repeated the same on every run.
    mottleHere(cr, px(-kApronFrontX), py(kApronBackRow), 2 * kApronFrontX, kApronFrontRow - kApronBackRow, 9, 0.05,
               100 + style);
    grainHere(cr, px(-kApronFrontX), py(kApronBackRow), 2 * kApronFrontX, kApronFrontRow - kApronBackRow, 5,
              200 + style);
    // a trim line just inside the ropes
    const double trim[8] = {px(-kBackPostX + 9), py(kMatBackRow + 5), px(kBackPostX - 9), py(kMatBackRow + 5),
                            px(kFrontPostX - 9), py(kMatFrontRow - 6), px(-kFrontPostX + 9), py(kMatFrontRow - 6)};
    // The trim is inset 9 px from the posts, 5 rows from the back edge and 6 from the front.
    polygon(cr, trim, 4);
    stroke(cr, Pen{s.edge, 2, 0.55});
}

// The league mark in the middle of the mat, lying flat.
void leagueMark(cairo_t* cr, const RingScheme& s) {
    cairo_save(cr);
    cairo_translate(cr, px(0), py(300));
    // Squashing y to 0.36 lays the circle, star and lettering flat on the mat: the radius-78
    // circle becomes 156 wide and about 56 tall.
    cairo_scale(cr, 1.0, 0.36);
    cairo_arc(cr, 0, 0, 78, 0, 2 * M_PI);
    stroke(cr, Pen{s.edge, 6, 0.3});
    star(cr, 0, -52, 14, 6);
    setColor(cr, s.edge, 0.35);
    cairo_fill(cr);
    TextStyle mark;
    mark.face = Face::SansItalic;
    mark.size = 46;
    mark.fill = s.edge;
    mark.fillAlpha = 0.38;
    drawText(cr, "KESTROVA", 0, 8, mark);
    cairo_restore(cr);
}

// The skirt: the front face below the apron, its folds, trim and lettering.
void ringSkirt(cairo_t* cr, const RingScheme& s) {
    // The skirt runs from the apron's front row down to the picture's bottom edge.
    cairo_rectangle(cr, px(-kApronFrontX), py(kApronFrontRow), 2 * kApronFrontX, kHeight - py(kApronFrontRow));
    fillPathLinear(cr, {0, py(kApronFrontRow)}, {0, kHeight},
                   {{0, shade(s.skirt, 1.5)}, {0.3, s.skirt}, {1, shade(s.skirt, 0.7)}});
    // Fifteen folds 38 px apart, centred, each 2 x 20, starting 3 rows below the apron edge.
    for (int i = -7; i <= 7; ++i) {   // folds
        cairo_rectangle(cr, px(i * 38.0), py(kApronFrontRow + 3), 2, 20);
        setColor(cr, Rgb{0, 0, 0}, 0.25);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, px(-kApronFrontX), py(kApronFrontRow), 2 * kApronFrontX, 2.5);
    setColor(cr, s.edge, 0.9);
    cairo_fill(cr);
    TextStyle skirtText;
    skirtText.face = Face::SansItalic;
    skirtText.size = 15;
    skirtText.tracking = 3;
    skirtText.fill = s.lettering;
    skirtText.shadowDx = 1, skirtText.shadowDy = 1;
    // The lettering repeats at x -170, 0 and 170 from the centre.
    for (int side = -1; side <= 1; ++side) drawText(cr, "KESTROVA", px(side * 170.0), py(403), skirtText);
}

// The side ropes (from the back posts to the front posts), the back ropes, and the back
// posts with their turnbuckle pads.
void backRopesAndPosts(cairo_t* cr, const RingScheme& s) {
    for (int i = 0; i < 3; ++i) {
        const double h = kRopeHeights[i];
        for (int side = -1; side <= 1; side += 2) {
            // Each side rope runs from a back post to the front post on the same side, one row
            // above the mat's back row and one below its front row, with slight sag and dimmed to
            // 0.85.
            rope(cr, px(side * kBackPostX), py(kMatBackRow - 1 - h), px(side * kFrontPostX), py(kMatFrontRow + 1 - h),
                 1.5, shade(s.ropes[i], 0.85));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const double h = kRopeHeights[i];
        // The back ropes are level, with sag 2.0, and are dimmed less than the side ropes.
        rope(cr, px(-kBackPostX), py(kMatBackRow - 1 - h), px(kBackPostX), py(kMatBackRow - 1 - h), 2.0,
             shade(s.ropes[i], 0.9));
    }
    // back posts with their turnbuckle pads
    for (int side = -1; side <= 1; side += 2) {
        // Posts come after the ropes so they cover the rope ends; back posts are 8 wide, against
        // 10 for the front ones.
        post(cr, px(side * kBackPostX), py(kMatBackRow - 1 - kPostHeight), py(kMatBackRow + 3), 8, s.post);
        // Pads sit 3 px inside each post, one at every rope height.
        for (double h : kRopeHeights) pad(cr, px(side * (kBackPostX - 3)), py(kMatBackRow - 1 - h), s.pad);
    }
}

// Draws everything behind the wrestlers, from the floor shadow to the back posts; drawRopes makes
// the separate front overlay.
void drawRing(cairo_t* cr, const RingScheme& s, int style) {
    // shadow of the platform on the floor around it
    glow(cr, px(0), py(300), 330, 120, Rgb{0, 0, 0}, 0.5);
    const double platform[8] = {px(-kApronBackX), py(kApronBackRow), px(kApronBackX), py(kApronBackRow),
                                px(kApronFrontX), py(kApronFrontRow), px(-kApronFrontX), py(kApronFrontRow)};
    ringMat(cr, s, style, platform);
    leagueMark(cr, s);
    // the light over the ring
    glow(cr, px(0), py(300), 250, 80, palette::stageLight, 0.16);
    // padded outer edge of the apron
    polygon(cr, platform, 4);
    // The platform is outlined after the mat and mark so its edge sits on top of them.
    stroke(cr, Pen{shade(s.apron, 0.45), 3});
    ringSkirt(cr, s);
    backRopesAndPosts(cr, s);
}

// Front ropes span the front posts in full scheme colour with the most sag (2.5); their posts
// reach 4 rows below the apron's front row.
void drawRopes(cairo_t* cr, const RingScheme& s) {
    for (int i = 0; i < 3; ++i) {
        const double h = kRopeHeights[i];
        rope(cr, px(-kFrontPostX), py(kMatFrontRow + 1 - h), px(kFrontPostX), py(kMatFrontRow + 1 - h), 2.5, s.ropes[i]);
    }
    for (int side = -1; side <= 1; side += 2) {
        post(cr, px(side * kFrontPostX), py(kMatFrontRow + 1 - kPostHeight), py(kApronFrontRow + 4), 10, s.post);
        for (double h : kRopeHeights) pad(cr, px(side * (kFrontPostX - 3)), py(kMatFrontRow + 1 - h), s.pad);
    }
}

// ---- the cage --------------------------------------------------------------------

double cx(double worldX) { return worldX + kCageOriginX; }
double cy(double row) { return row - kCageOriginRow; }

// Two sets of diagonals, moving 0.8 px across per px down, start at -kCageHeight and run past
// kCageWidth + kCageHeight so they fill the whole clipped wall, corners included. Each line gets a
// dark stroke, then a thinner light one.
void mesh(cairo_t* cr, double alpha, double spacing) {
    cairo_set_line_width(cr, 1.0);
    for (double d = -kCageHeight; d < kCageWidth + kCageHeight; d += spacing) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kCageHeight * 0.8, kCageHeight);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kCageHeight * 0.8, kCageHeight);
    }
    setColor(cr, rgb(40, 44, 50), alpha * 0.7);
    // stroke_preserve keeps the lines for the light pass.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.6);
    setColor(cr, rgb(190, 198, 210), alpha);
    cairo_stroke(cr);
}

// A dark outline 2 px wider than the bar, then the steel body and a thin highlight.
void bar(cairo_t* cr, double x1, double y1, double x2, double y2, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    setColor(cr, rgb(30, 32, 36));
    cairo_set_line_width(cr, width + 2);
    cairo_stroke_preserve(cr);
    strokeTwice(cr, Pen{rgb(120, 128, 140), width}, Pen{rgb(200, 208, 220), width * 0.3, 0.7});
}

void drawCage(cairo_t* cr) {
    // The top rows of the front and back walls, kCageHeight_ above each wall's floor row.
    const double frontTop = kCageFrontRow - kCageHeight_, backTop = kCageBackRow - kCageHeight_;
    // back wall, faint: seen through the front
    cairo_save(cr);
    // The back wall comes first, faintest and most widely spaced, so the side and front mesh lie
    // over it.
    cairo_rectangle(cr, cx(-kCageBackX), cy(backTop), 2 * kCageBackX, kCageBackRow - backTop);
    cairo_clip(cr);
    mesh(cr, 0.22, 11);
    cairo_restore(cr);
    // side walls
    for (int side = -1; side <= 1; side += 2) {
        // Each side wall is the quadrilateral from the back corner to the front corner on that
        // side.
        const double wall[8] = {cx(side * kCageBackX), cy(backTop), cx(side * kCageFrontX), cy(frontTop),
                                cx(side * kCageFrontX), cy(kCageFrontRow), cx(side * kCageBackX), cy(kCageBackRow)};
        cairo_save(cr);
        polygon(cr, wall, 4);
        cairo_clip(cr);
        mesh(cr, 0.4, 8);
        cairo_restore(cr);
    }
    // front wall
    cairo_save(cr);
    cairo_rectangle(cr, cx(-kCageFrontX), cy(frontTop), 2 * kCageFrontX, kCageHeight_);
    cairo_clip(cr);
    mesh(cr, 0.42, 10);
    cairo_restore(cr);
    // frame: back corners, top rails, front corners, cross bars
    for (int side = -1; side <= 1; side += 2) {
        bar(cr, cx(side * kCageBackX), cy(backTop), cx(side * kCageBackX), cy(kCageBackRow), 4);
        bar(cr, cx(side * kCageBackX), cy(backTop), cx(side * kCageFrontX), cy(frontTop), 5);
    }
    // Horizontal bars: one across the back 140 rows up, the front top rail, one 145 rows below
    // that rail, and the front floor rail.
    bar(cr, cx(-kCageBackX), cy(kCageBackRow - 140), cx(kCageBackX), cy(kCageBackRow - 140), 3);
    bar(cr, cx(-kCageFrontX), cy(frontTop), cx(kCageFrontX), cy(frontTop), 6);
    bar(cr, cx(-kCageFrontX), cy(frontTop + 145), cx(kCageFrontX), cy(frontTop + 145), 3);
    bar(cr, cx(-kCageFrontX), cy(kCageFrontRow), cx(kCageFrontX), cy(kCageFrontRow), 5);
    for (int side = -1; side <= 1; side += 2) {
        bar(cr, cx(side * kCageFrontX), cy(frontTop), cx(side * kCageFrontX), cy(kCageFrontRow), 7);
        bar(cr, cx(side * kCageBackX), cy(kCageBackRow), cx(side * kCageFrontX), cy(kCageFrontRow), 3);
    }
    // Two more uprights on the front wall, 95 px either side of the centre.
    for (int i = -1; i <= 1; i += 2) bar(cr, cx(i * 95.0), cy(frontTop), cx(i * 95.0), cy(kCageFrontRow), 3);
}

}  // namespace

// Each style gives arena/ring0N.png and arena/ropes0N.png, named 00 to 05; the cage is one picture
// at its own size.
void addRingPictures(std::vector<Picture>& out) {
    for (int style = 0; style < 6; ++style) {
        const std::string n = "0" + std::to_string(style);
        out.push_back({"arena/ring" + n + ".png", kWidth, kHeight, 1,
                       [style](cairo_t* cr, int) { drawRing(cr, kSchemes[style], style); }});
        out.push_back({"arena/ropes" + n + ".png", kWidth, kHeight, 1,
                       [style](cairo_t* cr, int) { drawRopes(cr, kSchemes[style]); }});
    }
    out.push_back({"arena/cage.png", kCageWidth, kCageHeight, 1, [](cairo_t* cr, int) { drawCage(cr); }});
}

}  // namespace pictures

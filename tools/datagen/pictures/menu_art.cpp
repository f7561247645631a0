// The menus' pictures: backgrounds, headings, the help-line strip, the panels, the
// character-grid band, the profile card and the champion's marks.
//
// The menus are laid out for an 800-wide screen on a 960 x 640 canvas and drawn at
// x = wide(400) (400, or 480 in the wide modes): full-width pictures are 1200 wide so
// that they cover the canvas either way, and fade out at their ends.
#include <cmath>
#include <string>

#include "common/art_random.h"
#include "pictures/belts.h"
#include "pictures/catalogue.h"
#include "pictures/lettering.h"
#include "pictures/palette.h"

namespace pictures {

namespace {

using datagen::ArtRandom;

constexpr int kBackW = 1200, kBackH = 700;

// Backgrounds: picture (600, 350) is canvas (wide(400), 300).
void arenaDark(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillPathRadial(cr, {w / 2, h * 0.35, 0}, {w / 2, h * 0.45, w * 0.6},
                   {{0, palette::navy}, {0.55, palette::night}, {1, palette::ink}});
}

void menuVignette(cairo_t* cr, double w, double h, double strength) {
    vignette(cr, w, h, w / 2, h / 2, h * 0.35, w * 0.62, strength);
}

void ropesAcross(cairo_t* cr, double w, double y, double alpha) {
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, y + i * 26);
        cairo_curve_to(cr, w * 0.3, y + i * 26 + 8, w * 0.7, y + i * 26 + 8, w, y + i * 26);
        stroke(cr, Pen{i == 1 ? palette::silver : palette::crimson, 5, alpha});
    }
}

void drawMenuBackground(cairo_t* cr) {
    arenaDark(cr, kBackW, kBackH);
    lightBeam(cr, 330, -20, 220, 700, 30, 300, palette::stageLight, 0.07);
    lightBeam(cr, 870, -20, 980, 700, 30, 300, palette::stageLight, 0.07);
    lightBeam(cr, 600, -20, 600, 700, 40, 420, palette::coolLight, 0.05);
    ropesAcross(cr, kBackW, 560, 0.12);
    // a faint diamond pattern, like a cage seen far off
    cairo_set_line_width(cr, 1);
    for (double d = -kBackH; d < kBackW + kBackH; d += 28) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kBackH, kBackH);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kBackH, kBackH);
    }
    setColor(cr, Rgb{1, 1, 1}, 0.025);
    cairo_stroke(cr);
    grainHere(cr, 0, 0, kBackW, kBackH, 3, 11);
    menuVignette(cr, kBackW, kBackH, 0.85);
}

// ---- headings: 1200 x 48 at (wide(400), 24) -----------------------------------------------

void drawHeader(cairo_t* cr, const char* title) {
    const double w = 1200, h = 48;
    cairo_rectangle(cr, 0, 4, w, h - 8);
    fillPathLinear(cr, {0, 0}, {w, 0},
                   {{0, palette::ink, 0.0}, {0.2, palette::crimsonDark, 0.95}, {0.5, palette::crimson, 1.0},
                    {0.8, palette::crimsonDark, 0.95}, {1, palette::ink, 0.0}});
    cairo_rectangle(cr, 0, 4, w, h - 8);
    fillPathLinear(cr, {0, 4}, {0, h - 4},
                   {{0, Rgb{1, 1, 1}, 0.18}, {0.5, Rgb{1, 1, 1}, 0.0}, {1, Rgb{0, 0, 0}, 0.25}});
    for (double y : {2.0, h - 4}) {
        fadedRule(cr, w, y, 2, palette::gold, palette::goldLight, 1, 0.1);
    }
    TextStyle t;
    t.face = Face::SansItalic;
    t.size = 30;
    t.tracking = 7;
    t.fill = Rgb{1, 1, 1};
    t.shadowDx = 2, t.shadowDy = 2, t.shadowAlpha = 0.7;
    drawText(cr, title, w / 2, h / 2, t);
    double tw, th;
    measureText(cr, title, t, tw, th);
    for (int side = -1; side <= 1; side += 2) {
        star(cr, w / 2 + side * (tw / 2 + 26), h / 2, 7, 3);
        setColor(cr, palette::goldLight);
        cairo_fill(cr);
    }
}

// ---- the help-line strip: 1200 x 24 at (wide(400), 579) ----------------------------------------

void drawStatus(cairo_t* cr) {
    fillVertical(cr, 0, 2, 1200, 22, rgb(12, 14, 22), rgb(4, 5, 9), 0.92);
    cairo_rectangle(cr, 0, 1, 1200, 1.5);
    fillPathLinear(cr, {0, 0}, {1200, 0},
                   {{0.05, palette::gold, 0}, {0.5, palette::gold, 0.9}, {0.95, palette::gold, 0}});
}

// ---- the character-grid band: 1000 x 300 at (wide(400), 370) -------------------------------

void drawSelectBand(cairo_t* cr) {
    const double w = 1000, h = 300;
    fadedBand(cr, w, 6, h - 12, palette::panelBottom, 0.88, 0.08);
    glow(cr, w / 2, h / 2, w * 0.45, h * 0.6, palette::navy, 0.5);
    for (double y : {4.0, h - 6}) {
        fadedRule(cr, w, y, 2, palette::gold, palette::gold, 0.9, 0.02);
    }
    fadedRule(cr, w, 8, 3, palette::crimson, palette::crimson, 0.8, 0.02);
}

// ---- the profile card: 300 x 150 at (238, 145), so canvas (88..388, 70..220) ------------

void drawProfileCard(cairo_t* cr) {
    // texts land on: name (170, 85) red; labels x 111, rows 103..183 near-black; values
    // x 202 orange; record (104, 198) white; portrait 100 x 100 at (292, 135);
    // champion's mark at (356, 136). Picture x = canvas x - 88, y = canvas y - 70.
    roundedRect(cr, 3, 4, 295, 144, 10);
    setColor(cr, Rgb{0, 0, 0}, 0.5);
    cairo_fill(cr);
    roundedRect(cr, 1, 1, 296, 144, 10);
    fillPathVertical(cr, 0, 145, palette::panelTop, palette::panelBottom);
    // name plate and label column: light silver
    roundedRect(cr, 8, 5, 146, 24, 5);
    fillPathVertical(cr, 5, 29, rgb(236, 238, 242), rgb(196, 200, 208));
    cairo_rectangle(cr, 14, 31, 96, 88);
    fillPathVertical(cr, 31, 119, rgb(226, 229, 234), rgb(190, 195, 204));
    // value column: dark, for the orange numbers
    cairo_rectangle(cr, 110, 31, 44, 88);
    setColor(cr, rgb(18, 20, 30));
    cairo_fill(cr);
    for (int i = 1; i < 5; ++i) {
        cairo_rectangle(cr, 14, 31 + i * 16 + 1, 140, 1);
        setColor(cr, Rgb{0, 0, 0}, 0.18);
        cairo_fill(cr);
    }
    // portrait well
    roundedRect(cr, 150, 11, 108, 108, 4);
    setColor(cr, palette::gold);
    cairo_fill(cr);
    cairo_rectangle(cr, 154, 15, 100, 100);
    setColor(cr, palette::ink);
    cairo_fill(cr);
    // record strip
    cairo_rectangle(cr, 8, 123, 282, 20);
    setColor(cr, palette::crimsonDark);
    cairo_fill(cr);
    cairo_rectangle(cr, 8, 123, 282, 1.5);
    setColor(cr, palette::gold);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, 294, 142, 9);
    stroke(cr, Pen{palette::gold, 2});
}

// ---- the World champion's mark: 40 x 40 at (356, 136) --------------------------------------

void drawChampMark(cairo_t* cr) {
    for (int i = 0; i < 2; ++i) {   // ribbon tails
        const double x = 14 + i * 12;
        const double pts[8] = {x - 5, 24, x + 5, 24, x + 6 - i * 2, 39, x - 4 + i * 2, 35};
        polygon(cr, pts, 4);
        setColor(cr, i ? rgb(30, 60, 160) : palette::crimson);
        cairo_fill(cr);
    }
    cairo_arc(cr, 20, 17, 15, 0, 2 * M_PI);
    fillPathLinear(cr, {0, 2}, {0, 32}, {{0, palette::goldLight}, {0.5, palette::gold}, {1, palette::goldDark}}, true);
    stroke(cr, Pen{rgb(90, 60, 10), 1.2});
    cairo_arc(cr, 20, 17, 11.5, 0, 2 * M_PI);
    stroke(cr, Pen{rgb(120, 80, 14), 1, 0.8});
    star(cr, 20, 17.5, 9, 4);
    setColor(cr, rgb(255, 248, 220));
    cairo_fill_preserve(cr);
    stroke(cr, Pen{rgb(120, 80, 14), 0.8});
}

// ---- versus screen -------------------------------------------------------------------------

void drawVersusBackground(cairo_t* cr) {
    const double w = kBackW, h = kBackH, cx = 600, cy = 350;
    // two corners: crimson on the left, blue on the right, split by a slanted seam
    fillVertical(cr, 0, 0, w, h, rgb(70, 8, 16), rgb(24, 4, 8));
    cairo_move_to(cr, cx + 90, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, cx - 90, h);
    cairo_close_path(cr);
    fillPathVertical(cr, 0, h, rgb(14, 34, 90), rgb(4, 10, 30));
    // rays from the middle
    for (int i = 0; i < 36; ++i) {
        const double a0 = i * 2 * M_PI / 36, a1 = a0 + M_PI / 60;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * 900, cy + std::sin(a0) * 900);
        cairo_line_to(cr, cx + std::cos(a1) * 900, cy + std::sin(a1) * 900);
        cairo_close_path(cr);
    }
    setColor(cr, Rgb{1, 1, 1}, 0.035);
    cairo_fill(cr);
    // the seam: a jagged bolt of light
    ArtRandom rnd(8101);
    cairo_move_to(cr, cx + 90, 0);
    for (double y = 0; y <= h; y += 35) cairo_line_to(cr, cx + 90 - y * 180 / h + rnd.real(-14, 14), y);
    strokeTwice(cr, Pen{palette::goldLight, 9, 0.35}, Pen{Rgb{1, 1, 1}, 2.5, 0.95});
    glow(cr, cx, cy - 22, 260, 170, palette::stageLight, 0.22);
    grainHere(cr, 0, 0, w, h, 4, 8102);
    menuVignette(cr, w, h, 0.8);
}

void drawVsMark(cairo_t* cr) {
    const double w = 220, h = 140;
    ArtRandom rnd(8201);
    flames(cr, rnd, w / 2, h - 22, 170, 70);
    TextStyle t;
    t.face = Face::SansItalic;
    t.size = 96;
    t.tracking = -4;
    t.outlineWidth = 4;
    t.outline = palette::crimsonDark;
    t.shadowDx = 5, t.shadowDy = 5, t.shadowAlpha = 0.7;
    drawTextGraded(cr, "VS", w / 2, h / 2 - 4, t, 25, 110,
                   {{0, Rgb{1, 1, 1}}, {0.45, palette::goldLight}, {0.55, palette::gold}, {1, palette::goldDark}});
}

void drawMystery(cairo_t* cr) {
    roundedRect(cr, 2, 2, 96, 96, 6);
    fillVertical(cr, 2, 2, 96, 96, rgb(40, 44, 58), rgb(14, 16, 24));
    // a shadowy figure, head and shoulders
    cairo_arc(cr, 50, 42, 19, 0, 2 * M_PI);
    setColor(cr, rgb(6, 7, 10));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 50, 98);
    cairo_scale(cr, 40, 34);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    TextStyle t;
    t.size = 46;
    t.fill = palette::gold;
    t.outlineWidth = 2;
    t.outline = palette::ink;
    drawText(cr, "?", 50, 44, t);
    roundedRect(cr, 2, 2, 96, 96, 6);
    stroke(cr, Pen{palette::gold, 2});
}

// ---- the loading plate: 420 x 60 at (wide(400), 536); "Loading" lands on its row 14,
// the set-up's status line on row 34 -----------------------------------------------------------

void drawLoadingPlate(cairo_t* cr) {
    const double w = 420, h = 60;
    fadedBand(cr, w, 2, h - 4, palette::ink, 0.85, 0.15);
    for (double y : {2.0, h - 3}) {
        fadedRule(cr, w, y, 1.5, palette::gold, palette::gold, 0.9, 0.05);
    }
    for (int side = -1; side <= 1; side += 2)   // rope ends either side of the words
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, w / 2 + side * 112, 16 + i * 14);
            cairo_line_to(cr, w / 2 + side * 190, 16 + i * 14);
            stroke(cr, Pen{i == 1 ? palette::silver : palette::crimson, 3, 0.6});
        }
}

}  // namespace

void addMenuPictures(std::vector<Picture>& out) {
    out.push_back({"gfx/menuBG.png", kBackW, kBackH, 1, [](cairo_t* cr, int) { drawMenuBackground(cr); }});
    out.push_back({"gfx/status.png", 1200, 24, 1, [](cairo_t* cr, int) { drawStatus(cr); }});
    const char* titles[5] = {"SETUP", "SELECT", "EDITOR", "EXHIBITION", "TOURNAMENT"};
    for (int i = 0; i < 5; ++i) {
        const char* title = titles[i];
        out.push_back({"gfx/header" + std::to_string(i + 1) + ".png", 1200, 48, 1,
                       [title](cairo_t* cr, int) { drawHeader(cr, title); }});
    }
    // panels, sized to the rows each screen draws on them
    struct Frame {
        int w, h;
    };
    const Frame frames[6] = {{380, 380}, {340, 240}, {300, 250}, {260, 220}, {370, 400}, {300, 200}};
    for (int i = 0; i < 6; ++i) {
        const Frame f = frames[i];
        out.push_back({"gfx/frame" + std::to_string(i + 1) + ".png", f.w, f.h, 1,
                       [f](cairo_t* cr, int) { menuPanel(cr, 0, 0, f.w, f.h); }});
    }
    out.push_back({"gfx/selectBG.png", 1000, 300, 1, [](cairo_t* cr, int) { drawSelectBand(cr); }});
    out.push_back({"gfx/profile.png", 300, 150, 1, [](cairo_t* cr, int) { drawProfileCard(cr); }});
    out.push_back({"gfx/champ.png", 40, 40, 1, [](cairo_t* cr, int) { drawChampMark(cr); }});
    // the championship banner shows this belt as it stands, beside "Championship Match!"
    // (the wrestler grid shrinks it to a badge at the left end of a 60 x 30 cell)
    out.push_back({"gfx/bigbelt01.png", 210, 66, 1,
                   [](cairo_t* cr, int) { drawBelt(cr, 105, 33, 206, 62, Belt::World, true); }});
    out.push_back({"gfx/belt01.png", 420, 130, 1,
                   [](cairo_t* cr, int) { drawBelt(cr, 210, 65, 414, 122, Belt::World, true); }});
    out.push_back({"gfx/vs.png", 220, 140, 1, [](cairo_t* cr, int) { drawVsMark(cr); }});
    out.push_back({"gfx/mystery.png", 100, 100, 1, [](cairo_t* cr, int) { drawMystery(cr); }});
    out.push_back({"gfx/vsBG.png", kBackW, kBackH, 1, [](cairo_t* cr, int) { drawVersusBackground(cr); }});
    out.push_back({"gfx/loading.png", 420, 60, 1, [](cairo_t* cr, int) { drawLoadingPlate(cr); }});
}

}  // namespace pictures

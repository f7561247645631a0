// The title screen's logo and background, the match-over panel, the exit page, and
// the tournament browser's host, speech bubble and tier plate.
#include <cmath>
#include <string>

#include "common/art_random.h"
#include "state/result_panel_layout.h"
#include "pictures/catalogue.h"
#include "pictures/figures.h"
#include "pictures/lettering.h"
#include "pictures/palette.h"

namespace pictures {

namespace {

using datagen::ArtRandom;

// ---- the logo: 600 x 180 at (wide(400), 220) ------------------------------------------------

void drawLogo(cairo_t* cr) {
    const double w = 600, h = 180, cx = 300;
    glow(cr, cx, 86, 290, 70, palette::crimson, 0.35);
    // a ring rope swoosh behind the letters
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 40, 122 + i * 9);
        cairo_curve_to(cr, 200, 100 + i * 9, 400, 100 + i * 9, 560, 122 + i * 9);
        stroke(cr, Pen{i == 1 ? palette::silver : palette::crimson, 5});
    }
    TextStyle t;
    t.face = Face::SansItalic;
    t.size = 104;
    t.scaleX = 0.92;
    t.tracking = -2;
    t.outlineWidth = 4;
    t.outline = rgb(60, 8, 16);
    t.shadowDx = 6, t.shadowDy = 6, t.shadowAlpha = 0.65;
    drawTextGraded(cr, "KESTROVA", cx, 80, t, 40, 125,
                   {{0, Rgb{1, 1, 1}}, {0.42, palette::goldLight}, {0.5, palette::gold}, {0.58, palette::goldDark},
                    {1, palette::gold}});
    // subtitle plate
    roundedRect(cr, cx - 150, 140, 300, 30, 4);
    setColor(cr, palette::crimson);
    cairo_fill_preserve(cr);
    stroke(cr, Pen{palette::goldLight, 2});
    TextStyle sub;
    sub.size = 19;
    sub.tracking = 9;
    sub.fill = Rgb{1, 1, 1};
    sub.shadowDx = 1, sub.shadowDy = 1;
    drawText(cr, "WRESTLING", cx, 155, sub);
    for (int side = -1; side <= 1; side += 2) {
        star(cr, cx + side * 125, 155, 7, 3);
        setColor(cr, palette::goldLight);
        cairo_fill(cr);
    }
    (void)w, (void)h;
}

// ---- the title background: 1200 x 700, picture (600, 350) = canvas (wide(400), 300).
// The entries are drawn in dark grey and white on canvas rows 330..470, so a mid-tone
// steel plate sits behind them (picture rows 362..542). -------------------------------

void crowdSilhouettes(cairo_t* cr, double w, double baseY, unsigned seed) {
    ArtRandom rnd(seed);
    for (int row = 0; row < 2; ++row) {
        const double y = baseY + row * 28, r = 13 + row * 3;
        for (double x = rnd.real(0, 20); x < w; x += r * rnd.real(1.8, 2.4)) {
            const bool up = rnd.chance(0.35);
            // Every figure sets its own ink: left to the source of whatever was drawn
            // before, the first ones came out in the ropes' red.
            setColor(cr, rgb(4, 5, 8));
            if (up) {
                for (int side = -1; side <= 1; side += 2) {
                    cairo_move_to(cr, x + side * r, y + r);
                    cairo_line_to(cr, x + side * r * rnd.real(1.5, 2.2), y - r * 2.2);
                }
                cairo_set_line_width(cr, r * 0.6);
                cairo_stroke(cr);
            }
            cairo_arc(cr, x, y - r * 0.2, r * 0.8, 0, 2 * M_PI);
            cairo_fill(cr);
            roundedRect(cr, x - r * 1.7, y + r * 0.6, r * 3.4, r * 4, r);
            cairo_fill(cr);
        }
    }
}

// The ring far off, under the lights.
void farRing(cairo_t* cr, double cx) {
    const double ring[8] = {cx - 330, 520, cx + 330, 520, cx + 400, 610, cx - 400, 610};
    polygon(cr, ring, 4);
    setColor(cr, rgb(60, 66, 84));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 400, 610, 800, 90);
    setColor(cr, rgb(12, 12, 16));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 330, 500 - i * 20);
        cairo_line_to(cr, cx + 330, 500 - i * 20);
        cairo_move_to(cr, cx - 400, 590 - i * 20);
        cairo_line_to(cr, cx + 400, 590 - i * 20);
        stroke(cr, Pen{i == 1 ? palette::silver : palette::crimson, 3, 0.7});
    }
}

// The steel plate behind the menu entries, with its rivets and gold rim.
void menuPlate(cairo_t* cr, double cx) {
    roundedRect(cr, cx - 150 + 4, 362 + 6, 300, 180, 14);
    setColor(cr, Rgb{0, 0, 0}, 0.55);
    cairo_fill(cr);
    metalPlate(cr, cx - 150, 362, 300, 180, 14, rgb(150, 156, 168));
    for (double y : {372.0, 532.0})
        for (double x : {cx - 138, cx + 138}) {
            cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
            setColor(cr, rgb(90, 94, 104));
            cairo_fill(cr);
        }
    roundedRect(cr, cx - 150, 362, 300, 180, 14);
    stroke(cr, Pen{palette::gold, 2.5});
}

void drawTitleBackground(cairo_t* cr) {
    const double w = 1200, h = 700, cx = 600;
    cairo_rectangle(cr, 0, 0, w, h);
    fillPathRadial(cr, {cx, 250, 0}, {cx, 330, 700}, {{0, rgb(44, 54, 86)}, {0.5, palette::night}, {1, palette::ink}});
    // stage lights sweeping down from the rig
    const double beams[6][2] = {{250, 420}, {420, 560}, {540, 660}, {660, 540}, {780, 640}, {950, 780}};
    for (int i = 0; i < 6; ++i) {
        lightBeam(cr, beams[i][0], -10, beams[i][1], 700, 24, 240, i % 2 ? palette::coolLight : palette::stageLight,
                  0.08);
    }
    cairo_rectangle(cr, 0, 0, w, 22);
    setColor(cr, rgb(14, 16, 22));
    cairo_fill(cr);
    for (double x = 250; x < 1000; x += 70) glow(cr, x, 16, 22, 10, palette::stageLight, 0.7);
    farRing(cr, cx);
    glow(cr, cx, 560, 420, 80, palette::stageLight, 0.25);
    crowdSilhouettes(cr, w, 640, 9101);
    grainHere(cr, 0, 0, w, h, 3, 9102);
    menuPlate(cr, cx);
    vignette(cr, w, h, w / 2, h / 2, h * 0.4, w * 0.62, 0.85);
}

// ---- the match-over panel: result_panel::kWidth x kHeight centred on the middle of the
// match's view at row kCentreY, its parts where result_panel_layout.h puts them (canvas
// rows, less kTop, are picture rows). Cell 0 is the winner's panel: the plate with room
// at its top for the heading and the result line, the portrait frame over the ribbon,
// and the quote's bubble under the plate. Cell 1 is the panel of a match nobody won: the
// same plate, with its one line on a dark band between two silver rules across its
// middle. Cell 2 is the winner's panel of a winner with nothing to say: no bubble. ------------------------------------------------------------------------------

namespace rp = result_panel;

constexpr double kPanelCentreX = rp::kWidth / 2.0;

// A canvas row of the layout as a row of the picture.
constexpr double panelRow(int canvasRow) { return canvasRow - rp::kTop; }

// The plate both panels share, with a glow and rays from (cx, raysY).
void panelPlate(cairo_t* cr, double raysY, Rgb glowColour, double glowAlpha, Rgb rays) {
    const double cx = kPanelCentreX, x = rp::kPlateLeft, y = rp::kPlateTop;
    const double w = rp::kPlateWidth, h = rp::kPlateHeight;
    roundedRect(cr, x + 4, y + 6, w - 8, h - 6, 14);
    setColor(cr, Rgb{0, 0, 0}, 0.45);
    cairo_fill(cr);
    menuPanel(cr, x, y, w, h);
    glow(cr, cx, raysY, 160, 90, glowColour, glowAlpha);
    for (int i = 0; i < 24; ++i) {
        const double a0 = i * M_PI / 12, a1 = a0 + M_PI / 30;
        cairo_move_to(cr, cx, raysY);
        cairo_line_to(cr, cx + std::cos(a0) * 240, raysY + std::sin(a0) * 240);
        cairo_line_to(cr, cx + std::cos(a1) * 240, raysY + std::sin(a1) * 240);
        cairo_close_path(cr);
    }
    cairo_save(cr);
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, 12);
    cairo_clip(cr);
    setColor(cr, rays, 0.08);
    cairo_fill(cr);
    cairo_restore(cr);
    // A dark shelf under the heading and the result line, so that they read over the
    // rays, and a rule under it.
    const double shelfTop = panelRow(rp::kHeadingY) - 16, shelfBottom = panelRow(rp::kResultY) + 12;
    const Rgb black{0, 0, 0};
    cairo_rectangle(cr, x + 6, shelfTop, w - 12, shelfBottom - shelfTop);
    fillPathLinear(cr, {x, 0}, {x + w, 0}, {{0, black, 0}, {0.15, black, 0.35}, {0.85, black, 0.35}, {1, black, 0}});
    cairo_rectangle(cr, x + 30, shelfBottom, w - 60, 1.5);
    fillPathLinear(cr, {x, 0}, {x + w, 0}, {{0, palette::gold, 0}, {0.5, palette::gold, 0.8}, {1, palette::gold, 0}});
}

void drawWinnerPanel(cairo_t* cr, bool bubble) {
    const double cx = kPanelCentreX, portraitY = panelRow(rp::kPortraitY), half = rp::kPortraitFrame / 2.0;
    panelPlate(cr, portraitY, palette::gold, 0.25, palette::goldLight);
    // portrait frame
    roundedRect(cr, cx - half, portraitY - half, 2 * half, 2 * half, 6);
    fillPathVertical(cr, portraitY - half, portraitY + half, palette::goldLight, palette::goldDark);
    cairo_rectangle(cr, cx - 50, portraitY - 50, 100, 100);
    setColor(cr, palette::ink);
    cairo_fill(cr);
    // laurels
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 6; ++i) {
            const double a = (200 + i * 22) * M_PI / 180;
            const double x = cx + side * std::cos(a) * -78, y = portraitY + 3 + std::sin(a) * -62;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * (a + M_PI / 2));
            cairo_scale(cr, 4, 9);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColor(cr, palette::gold);
            cairo_fill(cr);
        }
    // ribbon
    const double r = panelRow(rp::kRibbonY);
    const double ribbon[12] = {cx - 120, r - 13, cx + 120, r - 13, cx + 108, r,
                               cx + 120, r + 13, cx - 120, r + 13, cx - 108, r};
    polygon(cr, ribbon, 6);
    setColor(cr, palette::crimson);
    cairo_fill(cr);
    TextStyle t;
    t.face = Face::SansItalic;
    t.size = 17;
    t.tracking = 6;
    t.fill = palette::goldLight;
    t.shadowDx = 1, t.shadowDy = 1;
    drawText(cr, "WINNER", cx, r, t);
    if (!bubble) return;
    // the quote's bubble, light for the black words
    const double bw = rp::kBubbleWidth, bh = rp::kBubbleHeight;
    const double bx = cx - bw / 2, by = panelRow(rp::kQuoteY) - bh / 2;
    roundedRect(cr, bx + 2, by + 3, bw, bh, 8);
    setColor(cr, Rgb{0, 0, 0}, 0.4);
    cairo_fill(cr);
    roundedRect(cr, bx, by, bw, bh, 8);
    fillPathVertical(cr, by, by + bh, rgb(255, 253, 244), rgb(226, 222, 206), 1.0, true);
    stroke(cr, Pen{palette::gold, 2});
    // its tail, pointing up at the portrait over the plate's foot
    const double tail[6] = {cx - 12, by + 1, cx + 12, by + 1, cx, by - 14};
    polygon(cr, tail, 3);
    setColor(cr, rgb(255, 253, 244));
    cairo_fill(cr);
}

// Nobody won: no portrait frame, no ribbon and no quote's bubble, only the plate in a
// cool even light, the one line the panel shows on a dark band between two silver rules.
void drawNoWinnerPanel(cairo_t* cr) {
    const double cx = kPanelCentreX, lineY = panelRow(rp::kNobodyY), halfW = 190;
    panelPlate(cr, lineY, palette::silver, 0.18, palette::silver);
    const Rgb black{0, 0, 0};
    const Point left{cx - halfW, 0}, right{cx + halfW, 0};
    cairo_rectangle(cr, cx - halfW, lineY - 17, 2 * halfW, 34);
    fillPathLinear(cr, left, right, {{0, black, 0}, {0.2, black, 0.45}, {0.8, black, 0.45}, {1, black, 0}});
    for (int side = -1; side <= 1; side += 2) {
        const double y = lineY + side * 22;
        cairo_rectangle(cr, cx - halfW, y - 1, 2 * halfW, 2);
        fillPathLinear(cr, left, right,
                       {{0, palette::silver, 0}, {0.5, palette::silver, 0.9}, {1, palette::silver, 0}});
        const double diamond[8] = {cx - 6, y, cx, y - 5, cx + 6, y, cx, y + 5};
        polygon(cr, diamond, 4);
        setColor(cr, palette::silver);
        cairo_fill(cr);
    }
}

// ---- the exit page: 1120 x 600, opaque, drawn at (wide(400), 300) in a 960 x 600
// window, so picture columns 160..1040 are always seen; the page sits at 600. --------

void paperColumns(cairo_t* cr, ArtRandom& rnd, double x, double y, double w, double h) {
    for (double ly = y; ly < y + h; ly += 9) {
        const double len = (rnd.chance(0.12) ? rnd.real(0.3, 0.8) : 1.0) * w;
        cairo_rectangle(cr, x, ly, len, 3.2);
        setColor(cr, rgb(70, 66, 60), 0.55);
        cairo_fill(cr);
    }
}

// The desk's wood under the page.
void paperDesk(cairo_t* cr, double w, double h, ArtRandom& rnd) {
    fillVertical(cr, 0, 0, w, h, rgb(50, 30, 20), rgb(26, 15, 10));
    cairo_set_line_width(cr, 1);
    for (double y = 0; y < h; y += rnd.real(5, 11)) {
        cairo_move_to(cr, 0, y);
        const double end = rnd.real(-3, 3), second = rnd.real(-4, 4), first = rnd.real(-4, 4);
        cairo_curve_to(cr, w * 0.3, y + first, w * 0.6, y + second, w, y + end);
        setColor(cr, rgb(20, 10, 5), 0.35);
        cairo_stroke(cr);
    }
}

// The page and its shadow, pw x ph about the origin.
void paperPage(cairo_t* cr, double pw, double ph) {
    cairo_rectangle(cr, -pw / 2 + 8, -ph / 2 + 10, pw, ph);
    setColor(cr, Rgb{0, 0, 0}, 0.5);
    cairo_fill(cr);
    cairo_rectangle(cr, -pw / 2, -ph / 2, pw, ph);
    fillPathRadial(cr, {0, -40, 50}, {0, 0, 520}, {{0, rgb(246, 240, 222)}, {1, rgb(214, 204, 178)}});
}

TextStyle serif(Face face, double size, Rgb fill) {
    TextStyle t;
    t.face = face;
    t.size = size;
    t.fill = fill;
    return t;
}

// The masthead, the headline and the deck between `left` and `right` below `top`.
void paperHead(cairo_t* cr, double left, double right, double top) {
    drawText(cr, "The Kestrova Times", 0, top + 48, serif(Face::Serif, 50, rgb(20, 18, 16)));
    cairo_rectangle(cr, left, top + 82, right - left, 2.5);
    setColor(cr, rgb(20, 18, 16));
    cairo_fill(cr);
    cairo_rectangle(cr, left, top + 104, right - left, 1);
    cairo_fill(cr);
    const TextStyle small = serif(Face::Serif, 12, rgb(40, 36, 32));
    drawText(cr, "FINAL EDITION", left + 60, top + 94, small);
    drawText(cr, "SPORTS  *  ENTERTAINMENT  *  MAYHEM", 0, top + 94, small);
    drawText(cr, "ONE COIN", right - 40, top + 94, small);
    TextStyle head = serif(Face::Serif, 62, rgb(16, 14, 12));
    head.size = fitSize(cr, "THANKS FOR PLAYING!", head, right - left);
    drawText(cr, "THANKS FOR PLAYING!", 0, top + 148, head);
    drawText(cr, "Tables broken, titles won: the crowd goes home hoarse", 0, top + 196,
             serif(Face::SerifItalic, 19, rgb(50, 44, 38)));
    cairo_rectangle(cr, left, top + 214, right - left, 1);
    setColor(cr, rgb(20, 18, 16));
    cairo_fill(cr);
}

// A photo of the ring, phw x phh at (phx, phy): the winner's arms up, the loser down.
void paperPhoto(cairo_t* cr, double phx, double phy, double phw, double phh) {
    cairo_rectangle(cr, phx, phy, phw, phh);
    fillVertical(cr, phx, phy, phw, phh, rgb(60, 58, 54), rgb(30, 28, 26));
    const double mat[8] = {phx + 40, phy + 120, phx + phw - 40, phy + 120, phx + phw - 16, phy + 180, phx + 16, phy + 180};
    polygon(cr, mat, 4);
    setColor(cr, rgb(190, 186, 176));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, phx + 40, phy + 100 - i * 14);
        cairo_line_to(cr, phx + phw - 40, phy + 100 - i * 14);
        stroke(cr, Pen{rgb(230, 226, 216), 2});
    }
    Look grey;
    grey.skin = rgb(170, 164, 154), grey.top = grey.skin, grey.trunks = rgb(40, 38, 36), grey.legs = grey.skin;
    grey.boots = rgb(30, 28, 26), grey.hair = rgb(50, 46, 42), grey.outline = rgb(20, 18, 16);
    drawFigure(cr, phx + 95, phy + 165, 118, 1, poses::armsRaised(), grey);
    Pose down = poses::lyingBack();
    cairo_save(cr);
    cairo_translate(cr, phx + 290, phy + 166);
    cairo_rotate(cr, -M_PI / 2);
    drawFigure(cr, 0, 0, 100, 1, down, grey);
    cairo_restore(cr);
    glow(cr, phx + phw / 2, phy + 60, 150, 80, Rgb{1, 1, 1}, 0.15);
    cairo_rectangle(cr, phx, phy, phw, phh);
    stroke(cr, Pen{rgb(20, 18, 16), 1.5});
    drawText(cr, "The last one standing soaks up the cheers.", phx + phw / 2, phy + phh + 12,
             serif(Face::SerifItalic, 12, rgb(40, 36, 32)));
}

void drawPaper(cairo_t* cr) {
    const double w = 1120, h = 600, cx = 600;
    ArtRandom rnd(9301);
    paperDesk(cr, w, h, rnd);
    // the page, slightly turned
    cairo_save(cr);
    cairo_translate(cr, cx, 300);
    cairo_rotate(cr, -0.015);
    const double pw = 700, ph = 560;
    paperPage(cr, pw, ph);
    const double left = -pw / 2 + 26, right = pw / 2 - 26, top = -ph / 2;
    paperHead(cr, left, right, top);
    const double phx = left, phy = top + 226, phw = 330, phh = 200;
    paperPhoto(cr, phx, phy, phw, phh);
    // columns of type
    paperColumns(cr, rnd, phx + phw + 16, phy, right - (phx + phw + 16), phh + 20);
    const double colW = (right - left - 30) / 3;
    for (int c = 0; c < 3; ++c) paperColumns(cr, rnd, left + c * (colW + 15), phy + phh + 30, colW, 70);
    TextStyle foot;
    foot.size = 14;
    foot.fill = palette::crimsonDark;
    drawText(cr, "Press ESC to leave the arena", 0, ph / 2 - 18, foot);
    cairo_restore(cr);
    vignette(cr, w, h, cx, 300, 250, 760, 0.6);
}

// ---- the tournament browser ------------------------------------------------------------------

// The speech bubble, 500 x 40 at (wide(540), 60), above the round panel; the host's
// line is written in black at canvas row 59 (picture row 19). Its tail points left, down
// at the host's microphone.
constexpr double kBubbleW = 500, kBubbleH = 40;
void drawBubble(cairo_t* cr) {
    // one outline: a rounded box whose left edge runs out into the tail
    auto shape = [&](double dx, double dy) {
        const double x0 = 40 + dx, y0 = 2 + dy, x1 = kBubbleW - 4 + dx, y1 = 35 + dy, r = 16;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
        cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI * 0.85);
        cairo_line_to(cr, 3 + dx, kBubbleH - 3 + dy);
        cairo_line_to(cr, x0 + 2, y0 + 16 + dy);
        cairo_arc(cr, x0 + r, y0 + r, r, M_PI * 1.1, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    shape(2, 2);
    setColor(cr, Rgb{0, 0, 0}, 0.4);
    cairo_fill(cr);
    shape(0, 0);
    fillPathVertical(cr, 2, 36, Rgb{1, 1, 1}, rgb(228, 230, 236), 1.0, true);
    stroke(cr, Pen{palette::ink, 2});
}

// The host, 300 x 230 at (wide(340), 170). The round's title is written centred at
// (wide(400), 170) just before the host is drawn, so the figure keeps to the left
// 80 pixels and the rest of the picture is clear.
void drawHost(cairo_t* cr) {
    Look host;
    host.skin = palette::skins[2];
    host.top = rgb(26, 26, 34);
    host.trunks = rgb(26, 26, 34);
    host.legs = rgb(26, 26, 34);
    host.boots = rgb(10, 10, 10);
    host.hair = rgb(200, 200, 205);
    host.sleeves = true;
    host.outline = rgb(4, 4, 6);
    const Joints j = drawFigure(cr, 40, 226, 214, 1, poses::holdingMic(), host);
    // shirt front, bow tie and a pocket square
    const double nx = j.neckX, ny = j.neckY;
    const double shirt[6] = {nx - 7, ny + 2, nx + 9, ny + 2, nx + 1, ny + 34};
    polygon(cr, shirt, 3);
    setColor(cr, rgb(240, 240, 240));
    cairo_fill(cr);
    const double tie[12] = {nx + 1, ny + 6, nx - 7, ny + 1, nx - 7, ny + 11, nx + 1, ny + 6, nx + 9, ny + 1, nx + 9, ny + 11};
    polygon(cr, tie, 3);
    polygon(cr, tie + 6, 3);
    setColor(cr, palette::crimson);
    cairo_fill(cr);
    cairo_rectangle(cr, nx + 6, ny + 22, 6, 4);
    setColor(cr, palette::gold);
    cairo_fill(cr);
    // the microphone in the front hand, held up to the mouth
    cairo_save(cr);
    cairo_translate(cr, j.handX, j.handY);
    cairo_rotate(cr, -0.9);
    roundedRect(cr, -2.5, -4, 5, 18, 2);
    setColor(cr, rgb(20, 20, 24));
    cairo_fill(cr);
    cairo_arc(cr, 0, -6, 4.5, 0, 2 * M_PI);
    setColor(cr, rgb(190, 194, 200));
    cairo_fill(cr);
    cairo_restore(cr);
    // a spotlight on him
    glow(cr, 40, 226, 50, 6, Rgb{0, 0, 0}, 0.4);
}

// The tier plate, 180 x 130 at (tier x, 353). Along its top runs a rail of four sockets
// under the tier's round numbers (x -75, -25, 25, 75 from its centre, canvas row 300),
// which the current round's ring circles. Below, a gold window holds the 100 x 100
// portrait of the tier the slot stands in; the other tiers show a lit ring waiting in
// it. The tier's bar covers the plate's foot (canvas rows 403 to 420).
constexpr double kPlateW = 180, kPlateH = 130, kPlateMid = 90;
constexpr double kSocketRow = 12, kSocketRadius = 11;
void tierRing(cairo_t* cr) {
    // the ring in the window, seen from the crowd: mat, apron, posts and three ropes
    glow(cr, kPlateMid, 58, 46, 34, palette::stageLight, 0.35);
    const double mat[8] = {52, 70, 128, 70, 138, 88, 42, 88};
    polygon(cr, mat, 4);
    setColor(cr, rgb(150, 160, 180));
    cairo_fill(cr);
    cairo_rectangle(cr, 42, 88, 96, 10);
    setColor(cr, palette::crimsonDark);
    cairo_fill(cr);
    const double posts[4][2] = {{52, 70}, {128, 70}, {42, 88}, {138, 88}};
    const Rgb ropes[3] = {palette::crimson, palette::silver, rgb(40, 80, 190)};
    for (int k = 0; k < 3; ++k) {
        const double lift = 8 + 7 * k;
        setColor(cr, ropes[k]);
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, posts[0][0], posts[0][1] - lift);
        cairo_line_to(cr, posts[1][0], posts[1][1] - lift);
        cairo_move_to(cr, posts[2][0], posts[2][1] - lift);
        cairo_line_to(cr, posts[3][0], posts[3][1] - lift);
        cairo_stroke(cr);
    }
    for (const auto& post : posts) {
        cairo_rectangle(cr, post[0] - 2, post[1] - 26, 4, 26);
        setColor(cr, palette::steel);
        cairo_fill(cr);
    }
}

void drawTierPlate(cairo_t* cr) {
    // the plate, its window frame and the dark window
    roundedRect(cr, 8, 24, kPlateW - 12, 104, 8);
    setColor(cr, Rgb{0, 0, 0}, 0.5);
    cairo_fill(cr);
    metalPlate(cr, 6, 22, kPlateW - 12, 104, 8, rgb(120, 126, 138));
    cairo_rectangle(cr, kPlateMid - 52, 20, 104, 104);
    fillPathVertical(cr, 20, 124, palette::goldLight, palette::goldDark);
    cairo_rectangle(cr, kPlateMid - 50, 22, 100, 100);
    setColor(cr, palette::ink);
    cairo_fill(cr);
    glow(cr, kPlateMid, 60, 50, 50, palette::navy, 0.9);
    tierRing(cr);
    for (int side = -1; side <= 1; side += 2) {
        star(cr, kPlateMid + side * 70, 72, 7, 3);
        setColor(cr, palette::goldLight);
        cairo_fill(cr);
    }
    // the rail of round sockets over it all
    roundedRect(cr, 1, 1, kPlateW - 2, 2 * kSocketRow - 2, kSocketRow - 1);
    setColor(cr, palette::night);
    cairo_fill_preserve(cr);
    stroke(cr, Pen{palette::goldDark, 1.5});
    for (int r = 0; r < 4; ++r) {
        cairo_arc(cr, kPlateMid - 75 + 50 * r, kSocketRow, kSocketRadius, 0, 2 * M_PI);
        setColor(cr, palette::ink);
        cairo_fill_preserve(cr);
        stroke(cr, Pen{palette::gold, 1.5});
    }
}

}  // namespace

void addScreenPictures(std::vector<Picture>& out) {
    out.push_back({"gfx/mainlogo.png", 600, 180, 1, [](cairo_t* cr, int) { drawLogo(cr); }});
    out.push_back({"gfx/mainBG.png", 1200, 700, 1, [](cairo_t* cr, int) { drawTitleBackground(cr); }});
    out.push_back({"gfx/winner.png", result_panel::kWidth, result_panel::kHeight, result_panel::kCells,
                   [](cairo_t* cr, int cell) {
                       if (cell == result_panel::kNobodysCell) drawNoWinnerPanel(cr);
                       else drawWinnerPanel(cr, cell == result_panel::kWinnersCell);
                   }});
    out.push_back({"gfx/paper.png", 1120, 600, 1, [](cairo_t* cr, int) { drawPaper(cr); }});
    out.push_back({"gfx/bubble01.png", int(kBubbleW), int(kBubbleH), 1, [](cairo_t* cr, int) { drawBubble(cr); }});
    out.push_back({"gfx/host.png", 300, 230, 1, [](cairo_t* cr, int) { drawHost(cr); }});
    out.push_back({"gfx/level01.png", int(kPlateW), int(kPlateH), 1, [](cairo_t* cr, int) { drawTierPlate(cr); }});
}

}  // namespace pictures

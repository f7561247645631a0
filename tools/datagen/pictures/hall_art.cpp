// The whole hall as the arena set-up screen previews it: the empty hall behind
// everything, the crowds of the upper deck, the video screen hung from the roof and
// the steel railings along the floor. The screen draws them over the match's own back
// and side crowds (gCrowd1..3), so the seats, the barricade and the spectators here
// follow theirs.
//
// Everything is laid out in the screen's canvas (960 x 640, of which the 800-wide
// modes show x 0..853 and the wide modes x 0..1024). Each picture is drawn centred on
// a fixed point, so each drawing routine first moves the origin to the canvas's.
#include <cmath>
#include <vector>

#include "common/art_random.h"
#include "pictures/catalogue.h"
#include "pictures/fan_signs.h"
#include "pictures/lettering.h"
#include "pictures/palette.h"
#include "pictures/prop_paint.h"
#include "pictures/stands.h"

namespace pictures {

namespace {

using datagen::ArtRandom;

// The widest canvas a display mode shows, and a little margin, on both sides of the
// menus' centre (x 480 in the wide modes, 400 in the narrow ones): the narrow window
// shows canvas x -27 and the desktop-wide ones further still. And its height.
constexpr double kViewLeft = -80, kViewRight = 1040, kViewBottom = 641;
constexpr double kViewWidth = kViewRight - kViewLeft;

// Where the screen centres each picture, and the picture's size.
struct Placement {
    double x, y;
    int w, h;
};
// x -400 puts the hall's centre far off to the left, so it is twice the shown area wide.
constexpr Placement kHall{-400, 1, 2880, 1280};
constexpr Placement kUpperCrowd{480, 95, 1120, 100};
constexpr Placement kTopCrowdBack{480, 70, 1120, 120};
constexpr Placement kTopCrowdFront{400, 80, 1280, 120};
constexpr Placement kVideoScreen{400, 143, 300, 286};   // x 480 in the wide modes
constexpr Placement kRailings{400, 208, 1280, 160};

// Moves the origin so that the drawing can use canvas coordinates.
void toCanvas(cairo_t* cr, const Placement& p) { cairo_translate(cr, p.w / 2 - p.x, p.h / 2 - p.y); }

// The hall, in canvas rows: the lighting rig under the roof, the upper deck's seat rows
// down to the balcony front (the fascia), then the lower bowl, where the back crowd
// picture (740 x 190 centred at (480, 170)) sits, its barricade, and the floor.
constexpr double kRigFoot = 16;
constexpr double kDeckRow = 12;
constexpr int kDeckRows = 7;
constexpr double kFascia = kRigFoot + kDeckRow * kDeckRows;   // 100
constexpr double kBowlTop = 115;
constexpr double kBackCrowdLeft = 110, kBackCrowdTop = 75, kBackCrowdWidth = 740;
constexpr double kBarricadeTop = 241, kBarricadeHeight = 24;
constexpr double kFloorTop = kBarricadeTop + kBarricadeHeight;
// Stairs down the upper deck, where nobody sits.
constexpr double kDeckAisles[] = {52, 300, 660, 932};
constexpr double kAisleHalfWidth = 6;
// The tunnels out of the lower bowl, beside the back crowd.
constexpr double kTunnels[] = {56, 946};

// The shoulder row of the upper deck's seat row r (0 the back row).
double deckShoulder(int r) { return kRigFoot + kDeckRow * r + 9; }

bool inAisle(double x) {
    for (double a : kDeckAisles)
        if (std::fabs(x - a) < kAisleHalfWidth + 3) return true;
    return false;
}

// ---- the hall ---------------------------------------------------------------------

void lightingRig(cairo_t* cr) {
    fillVertical(cr, kViewLeft, 0, kViewWidth, kRigFoot, rgb(10, 11, 16), rgb(20, 22, 30));
    for (double lx = kViewLeft - 20; lx < kViewRight; lx += 60) {
        cairo_move_to(cr, lx, 2);
        cairo_line_to(cr, lx + 30, kRigFoot - 3);
        cairo_line_to(cr, lx + 60, 2);
    }
    stroke(cr, Pen{rgb(60, 64, 74), 1.2});
    for (double y : {1.5, kRigFoot - 2.5}) {
        cairo_rectangle(cr, kViewLeft, y, kViewWidth, 1.5);
        setColor(cr, rgb(70, 75, 88));
        cairo_fill(cr);
    }
    for (double lx = kViewLeft + 40; lx < kViewRight; lx += 120) glow(cr, lx, kRigFoot - 4, 14, 6, palette::stageLight, 0.6);
}

void upperDeck(cairo_t* cr) {
    emptySeats(cr, kViewLeft, kRigFoot, kViewWidth, kFascia - kRigFoot, kDeckRow, 0.55);
    for (double a : kDeckAisles) {
        cairo_rectangle(cr, a - kAisleHalfWidth, kRigFoot, 2 * kAisleHalfWidth, kFascia - kRigFoot);
        setColor(cr, rgb(22, 24, 32));
        cairo_fill(cr);
        for (double y = kRigFoot + 3; y < kFascia; y += 4) {   // the steps
            cairo_rectangle(cr, a - kAisleHalfWidth, y, 2 * kAisleHalfWidth, 1);
            setColor(cr, rgb(40, 43, 54));
            cairo_fill(cr);
        }
    }
    // the house lights are down: the deck fades into the dark under the roof
    cairo_rectangle(cr, kViewLeft, kRigFoot, kViewWidth, 40);
    fillPathLinear(cr, {0, kRigFoot}, {0, kRigFoot + 40}, {{0, Rgb{0, 0, 0}, 0.55}, {1, Rgb{0, 0, 0}, 0}});
}

// Words in lights, a star between each two, from x0 to x1 along the row cy.
void ledWords(cairo_t* cr, double x0, double x1, double cy, double size, double spacing, int firstWord) {
    TextStyle led;
    led.face = Face::SansItalic;
    led.size = size;
    led.tracking = size * 0.2;
    const char* words[] = {"KESTROVA", "LIVE", "KESTROVA", "WRESTLING"};
    int i = firstWord;
    for (double x = x0 + spacing / 2; x < x1; x += spacing, ++i) {
        led.fill = i % 2 ? palette::goldLight : rgb(255, 120, 110);
        drawText(cr, words[i % 4], x, cy, led);
        if (x + spacing / 2 >= x1) break;
        star(cr, x + spacing / 2, cy, size * 0.4, size * 0.17);
        setColor(cr, palette::gold);
        cairo_fill(cr);
    }
}

// The balcony front between the decks, with a ribbon of lights running along it.
void fascia(cairo_t* cr) {
    fillVertical(cr, kViewLeft, kFascia, kViewWidth, kBowlTop - kFascia, rgb(26, 28, 38), rgb(8, 9, 14));
    cairo_rectangle(cr, kViewLeft, kFascia, kViewWidth, 1.5);
    setColor(cr, rgb(90, 95, 110));
    cairo_fill(cr);
    const double y = kFascia + 3, h = 9;
    cairo_rectangle(cr, kViewLeft, y, kViewWidth, h);
    setColor(cr, rgb(18, 8, 12));
    cairo_fill(cr);
    ledWords(cr, kViewLeft - 5, kViewRight, y + h / 2, 7.5, 130, 0);
    glow(cr, (kViewLeft + kViewRight) / 2, y + h / 2, kViewWidth * 0.6, 10, palette::crimson, 0.12);
}

// A tunnel out of the lower bowl: an opening in the seats, its lit sign above.
void tunnel(cairo_t* cr, double cx) {
    const double w = 64, top = 172, bottom = kBarricadeTop + 2;
    cairo_rectangle(cr, cx - w / 2 - 6, top - 6, w + 12, bottom - top + 6);
    setColor(cr, rgb(48, 50, 60));
    cairo_fill(cr);
    fillVertical(cr, cx - w / 2, top, w, bottom - top, rgb(2, 2, 4), rgb(14, 15, 22));
    glow(cr, cx, bottom, w * 0.6, 18, palette::coolLight, 0.12);
    cairo_rectangle(cr, cx - w / 2 - 8, top - 9, w + 16, 4);   // the rail of the seats above
    setColor(cr, rgb(90, 95, 110));
    cairo_fill(cr);
    roundedRect(cr, cx - 11, top - 22, 22, 9, 1.5);
    setColor(cr, rgb(20, 140, 70));
    cairo_fill(cr);
    glow(cr, cx, top - 17.5, 20, 9, rgb(80, 230, 130), 0.25);
    TextStyle sign;
    sign.size = 6;
    sign.fill = rgb(230, 255, 235);
    drawText(cr, "EXIT", cx, top - 17.5, sign);
}

void lowerBowl(cairo_t* cr) {
    // The seats run on in step with the back crowd's own, so its edges do not show.
    cairo_save(cr);
    cairo_translate(cr, kBackCrowdLeft, kBackCrowdTop);
    const double seat = 14 * 0.95, lead = std::ceil((kBackCrowdLeft - kViewLeft) / seat) * seat;
    emptySeats(cr, -lead, kBowlTop - kBackCrowdTop, kViewRight + lead, kBarricadeTop + 4 - kBowlTop, 14, 0.7);
    cairo_restore(cr);
    for (double cx : kTunnels) tunnel(cr, cx);
    const double boards = kBackCrowdLeft - kBarricadeStep;   // the back crowd's boards start at its left edge
    barricade(cr, boards, kBarricadeTop, kViewRight - boards, kBarricadeHeight, 4402);
}

void floor(cairo_t* cr) {
    const double h = kViewBottom - kFloorTop;
    fillVertical(cr, kViewLeft, kFloorTop, kViewWidth, h, rgb(30, 34, 46), rgb(5, 6, 10));
    // the mats' seams, seen from above the ring: they spread out towards us
    const double vanishX = 470;
    for (double fx = -2000; fx < 3000; fx += 90) {
        cairo_move_to(cr, vanishX + (fx - vanishX) * 0.22, kFloorTop);
        cairo_line_to(cr, fx, kViewBottom);
    }
    stroke(cr, Pen{Rgb{0, 0, 0}, 1, 0.2});
    for (double t = 0.02; t < 1; t *= 1.5) {
        const double y = kFloorTop + h * t * 1.2;
        if (y >= kViewBottom) break;
        cairo_rectangle(cr, kViewLeft, y, kViewWidth, 1);
        setColor(cr, Rgb{0, 0, 0}, 0.22);
        cairo_fill(cr);
    }
    mottleHere(cr, kViewLeft, kFloorTop, kViewWidth, h, 40, 0.12, 4403);
    // the ringside lights spill onto the floor in front of the barricade
    glow(cr, 480, kFloorTop + 10, 560, 70, palette::stageLight, 0.10);
    glow(cr, 480, kFloorTop + 140, 620, 200, palette::coolLight, 0.05);
    // the floor runs under the barricade: a shadow at its foot
    fillVertical(cr, kViewLeft, kFloorTop, kViewWidth, 8, Rgb{0, 0, 0}, Rgb{0, 0, 0}, 0.45);
}

void drawHall(cairo_t* cr) {
    toCanvas(cr, kHall);
    cairo_rectangle(cr, kViewLeft, 0, kViewWidth, kViewBottom);
    cairo_clip(cr);
    lightingRig(cr);
    upperDeck(cr);
    fascia(cr);
    lowerBowl(cr);
    floor(cr);
    grainHere(cr, kViewLeft, 0, kViewWidth, kViewBottom, 4, 4404);
}

// ---- the upper deck's crowds ----------------------------------------------------------

// Rows first..last of the upper deck, filled from the left edge of the widest view to
// its right, the back row first so the rows in front overlap it.
std::vector<Fan> deckFans(int first, int last, unsigned seed) {
    ArtRandom rnd(seed);
    std::vector<Fan> fans;
    for (int r = first; r <= last; ++r) {
        const double scale = 0.4 + 0.02 * r, light = 0.38 + 0.04 * r;
        const double step = 21 * scale;
        for (double x = kViewLeft - 10 + (r % 2) * step * 0.5; x < kViewRight + 10; x += step * rnd.real(0.9, 1.2)) {
            if (inAisle(x) || rnd.chance(0.04)) continue;   // the stairs, and the odd empty seat
            Fan f{x, deckShoulder(r) + rnd.real(-1, 1), scale * rnd.real(0.92, 1.08), randomLook(rnd, light), false,
                  -1};
            if (rnd.chance(0.03)) f.sign = rnd.integer(0, kFanSignCount - 1);
            fans.push_back(f);
        }
    }
    return fans;
}

void drawDeckCrowd(cairo_t* cr, const Placement& p, int first, int last, unsigned seed) {
    toCanvas(cr, p);
    cairo_rectangle(cr, kViewLeft, 0, kViewWidth, kFascia);   // they sit behind the balcony front
    cairo_clip(cr);
    ArtRandom flashes(seed + 1);
    drawFans(cr, deckFans(first, last, seed), false, flashes, 0, kViewRight, kFascia);
}

// ---- the video screen: a four-sided board hung from the rig ------------------------------

void screenPicture(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fillPathLinear(cr, {x, y}, {x + w, y + h}, {{0, palette::crimson}, {0.55, palette::crimsonDark}, {1, palette::navy}});
    // a burst of light behind the name
    const double cx = x + w / 2, cy = y + h * 0.52;
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 20;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * w, cy + std::sin(a0) * w);
        cairo_line_to(cr, cx + std::cos(a1) * w, cy + std::sin(a1) * w);
        cairo_close_path(cr);
    }
    setColor(cr, palette::goldLight, 0.10);
    cairo_fill(cr);
    glow(cr, cx, cy, w * 0.45, h * 0.45, palette::goldLight, 0.35);
    TextStyle name;
    name.face = Face::SansItalic;
    name.size = 26;
    name.tracking = 1;
    name.fill = palette::goldLight;
    name.outlineWidth = 2;
    name.outline = rgb(60, 10, 16);
    name.size = fitSize(cr, "KESTROVA", name, w - 24);
    drawText(cr, "KESTROVA", cx, cy, name);
    // the "live" bug in the corner
    roundedRect(cr, x + 5, y + 5, 30, 11, 2);
    setColor(cr, rgb(220, 20, 30));
    cairo_fill(cr);
    cairo_arc(cr, x + 10, y + 10.5, 2, 0, 2 * M_PI);
    setColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    TextStyle bug;
    bug.size = 7;
    bug.fill = Rgb{1, 1, 1};
    drawText(cr, "LIVE", x + 23, y + 10.5, bug);
    // the LEDs' grid, and the glare of the glass
    for (double gx = x; gx < x + w; gx += 2) cairo_rectangle(cr, gx, y, 0.6, h);
    for (double gy = y; gy < y + h; gy += 2) cairo_rectangle(cr, x, gy, w, 0.6);
    setColor(cr, Rgb{0, 0, 0}, 0.22);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w * 0.55, y);
    cairo_line_to(cr, x + w * 0.3, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    setColor(cr, Rgb{1, 1, 1}, 0.06);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawVideoScreen(cairo_t* cr) {
    const double W = kVideoScreen.w, cx = W / 2;
    const double faceW = 196, top = 7, faceH = 66, ribbonH = 9;
    const double left = cx - faceW / 2, right = cx + faceW / 2, bottom = top + faceH + ribbonH;
    // the light the board throws into the haze
    glow(cr, cx, top + faceH / 2, faceW * 0.75, faceH * 0.95, palette::crimson, 0.22);
    // the cables up to the rig, and the frame it hangs from
    for (double x : {left + 20, left + 60, right - 60, right - 20}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + (x < cx ? 6 : -6), top - 4);
    }
    stroke(cr, Pen{rgb(110, 116, 128), 1.2});
    cairo_rectangle(cr, left + 6, top - 5, faceW - 12, 5);
    props::shaded(cr, top - 5, top, palette::steelDark, 0.6);
    // the side faces, turned away from us
    for (int side = -1; side <= 1; side += 2) {
        const double edge = side < 0 ? left : right, far = edge + side * 9;
        const double quadPts[8] = {edge, top, far, top + 5, far, bottom - 4, edge, bottom};
        polygon(cr, quadPts, 4);
        setColor(cr, rgb(14, 15, 20));
        cairo_fill(cr);
        const double lit[8] = {edge + side * 2, top + 4, far - side * 1, top + 8, far - side * 1, bottom - 10,
                               edge + side * 2, bottom - 8};
        polygon(cr, lit, 4);
        setColor(cr, palette::crimsonDark, 0.9);
        cairo_fill(cr);
    }
    // the housing, the picture and the ribbon of lights under it
    roundedRect(cr, left, top, faceW, faceH + ribbonH, 3);
    fillVertical(cr, left, top, faceW, faceH + ribbonH, rgb(34, 36, 46), rgb(12, 13, 18));
    roundedRect(cr, left, top, faceW, faceH + ribbonH, 3);
    stroke(cr, Pen{palette::steelDark, 1.2});
    screenPicture(cr, left + 4, top + 4, faceW - 8, faceH - 7);
    const double ribbonY = top + faceH - 1;
    cairo_rectangle(cr, left + 4, ribbonY, faceW - 8, ribbonH - 2);
    setColor(cr, rgb(16, 6, 8));
    cairo_fill(cr);
    ledWords(cr, left + 4, right - 4, ribbonY + (ribbonH - 2) / 2, 6, (faceW - 8) / 3, 1);
    // the underside, a dark sliver below the ribbon
    const double under[8] = {left, bottom, right, bottom, right - 6, bottom + 5, left + 6, bottom + 5};
    polygon(cr, under, 4);
    setColor(cr, rgb(6, 6, 9));
    cairo_fill(cr);
}

// ---- the steel railings along the floor -----------------------------------------------------

constexpr double kRailFoot = 287, kRailHeight = 30;

void drawRailings(cairo_t* cr) {
    toCanvas(cr, kRailings);
    // a railing item is a 106 x 58 section standing on feet: scaled down to this distance
    const double scale = kRailHeight / 58, sectionW = 106 * scale;
    glow(cr, (kViewLeft + kViewRight) / 2, kRailFoot - 1, kViewWidth * 0.7, 4, Rgb{0, 0, 0}, 0.5);
    for (double x = kViewLeft - 20; x < kViewRight + 20; x += sectionW + 1) {
        cairo_save(cr);
        cairo_translate(cr, x, kRailFoot - kRailHeight - 3);
        cairo_scale(cr, scale, scale);
        props::railingFrame(cr, 0, 106, 0, 58, shade(rgb(150, 156, 166), 0.9));
        for (double fx : {4.0, 102.0}) {   // feet
            cairo_rectangle(cr, fx - 8, 56, 16, 7);
            props::shaded(cr, 56, 63, rgb(70, 74, 82));
        }
        cairo_restore(cr);
    }
}

}  // namespace

void addHallPictures(std::vector<Picture>& out) {
    out.push_back({"arena/hall.png", kHall.w, kHall.h, 1, [](cairo_t* cr, int) { drawHall(cr); }});
    out.push_back({"arena/crowd04.png", kUpperCrowd.w, kUpperCrowd.h, 1,
                   [](cairo_t* cr, int) { drawDeckCrowd(cr, kUpperCrowd, 4, 6, 4501); }});
    out.push_back({"arena/crowd05.png", kTopCrowdBack.w, kTopCrowdBack.h, 1,
                   [](cairo_t* cr, int) { drawDeckCrowd(cr, kTopCrowdBack, 0, 1, 4601); }});
    out.push_back({"arena/crowd06.png", kTopCrowdFront.w, kTopCrowdFront.h, 1,
                   [](cairo_t* cr, int) { drawDeckCrowd(cr, kTopCrowdFront, 2, 3, 4701); }});
    out.push_back({"arena/video.png", kVideoScreen.w, kVideoScreen.h, 1, [](cairo_t* cr, int) { drawVideoScreen(cr); }});
    out.push_back({"arena/railings.png", kRailings.w, kRailings.h, 1, [](cairo_t* cr, int) { drawRailings(cr); }});
}

}  // namespace pictures

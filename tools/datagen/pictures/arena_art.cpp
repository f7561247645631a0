// The arena around the ring: the floor and empty stands, the crowds (each still and
// cheering), the gas cloud and the fan signs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/art_random.h"
#include "pictures/catalogue.h"
#include "pictures/fan_signs.h"
#include "pictures/figures.h"
#include "pictures/lettering.h"
#include "pictures/palette.h"
#include "pictures/stands.h"

namespace pictures {

namespace {

using datagen::ArtRandom;

// ---- the floor: 1800 x 720 at (cam, 300); picture y = canvas row + 60 -----------
// It reaches 900 either side of the ring centre and down to canvas row 660, so the
// camera can follow a wrestler to the far ends of the side floors and down to the front
// edge of the front floor (depth 555, soles on row 615) without showing past it.

void drawGround(cairo_t* cr) {
    const double W = 1800, H = 720, cx = 900;
    fillVertical(cr, 0, 0, W, H, rgb(6, 7, 12), rgb(10, 12, 18));
    // Below: picture y = canvas row + 10, as the stands and the floor were first laid out.
    cairo_save(cr);
    cairo_translate(cr, 0, 50);
    const double h = H - 50;
    // the stands behind the floor, with aisles
    emptySeats(cr, 0, 22, W, 156, 15, 0.8);
    for (double ax = std::fmod(cx - 640, 320) - 320; ax < W; ax += 320) {
        cairo_rectangle(cr, ax, 22, 16, 156);
        setColor(cr, rgb(20, 22, 30));
        cairo_fill(cr);
    }
    // the lighting rig under the roof
    cairo_rectangle(cr, 0, 0, W, 16);
    setColor(cr, rgb(18, 20, 26));
    cairo_fill(cr);
    for (double lx = 30; lx < W; lx += 70) {
        cairo_move_to(cr, lx, 2);
        cairo_line_to(cr, lx + 35, 14);
        cairo_line_to(cr, lx + 70, 2);
    }
    stroke(cr, Pen{rgb(60, 64, 74), 1.5});
    for (double lx = std::fmod(cx - 630, 140); lx < W; lx += 140) glow(cr, lx, 12, 16, 7, palette::stageLight, 0.55);
    // floor
    const double floorTop = 176 + 10;
    fillVertical(cr, 0, floorTop, W, h - floorTop, rgb(30, 34, 46), rgb(22, 25, 34));
    for (double fy = floorTop + 30; fy < h; fy += 44) {
        cairo_rectangle(cr, 0, fy, W, 1);
        setColor(cr, Rgb{0, 0, 0}, 0.25);
        cairo_fill(cr);
    }
    for (double fx = std::fmod(cx - 700, 120); fx < W; fx += 120) {
        cairo_rectangle(cr, fx, floorTop, 1, h - floorTop);
        setColor(cr, Rgb{0, 0, 0}, 0.18);
        cairo_fill(cr);
    }
    mottleHere(cr, 0, floorTop, W, h - floorTop, 40, 0.12, 31);
    grainHere(cr, 0, floorTop, W, h - floorTop, 4, 32);
    // light pooling around the ring, and on the front floor before it
    glow(cr, cx, 310, 520, 230, palette::stageLight, 0.14);
    glow(cr, cx, 310, 300, 150, palette::stageLight, 0.08);
    glow(cr, cx, 530, 700, 110, palette::stageLight, 0.06);
    // barricade between the floor and the stands
    barricade(cr, 0, 178, W, 20, 33);
    cairo_restore(cr);
}

// ---- crowds ------------------------------------------------------------------------

// How far a fan of scale 1 reaches to each side of his middle, shoulders and held sign
// included: fans stand at least that far inside their picture and their tier.
constexpr double kFanReach = 20;
// Back-crowd signs stay within this distance of the crowd's middle: the side stands
// cover the rest of it in the match (they start 120 px either side of the ring's centre).
constexpr double kBackSignReach = 120 - kFanReach;
// The left side stand spans cam - 320 .. cam - 120, and cam is 271 on the narrow
// canvas: its outer 49 px lie off the canvas, 55 with a margin.
constexpr double kSideStandHidden = 55;

// The back crowd: 740 x 190 at (cam, 94).
std::vector<Fan> backCrowd() {
    ArtRandom rnd(4101);
    std::vector<Fan> fans;
    const double rows[4] = {62, 90, 120, 150};
    const double scales[4] = {0.72, 0.82, 0.92, 1.02};
    const double lights[4] = {0.4, 0.5, 0.6, 0.7};
    int signs = 0;
    for (int r = 0; r < 4; ++r) {
        const double step = 21 * scales[r], margin = kFanReach * scales[r];
        for (double x = (r % 2) * step * 0.5 + margin; x <= 740 - margin; x += step * rnd.real(0.9, 1.15)) {
            Fan f{x, rows[r] + rnd.real(-2, 2), scales[r] * rnd.real(0.92, 1.08), randomLook(rnd, lights[r]),
                  rnd.chance(0.6), -1};
            // Signs go up only in the middle, clear of the side stands that the match
            // draws over both ends of this crowd.
            const bool clear = std::abs(x - 370) <= kBackSignReach;
            if (r >= 1 && rnd.chance(0.035) && clear) f.sign = (signs++ * 7 + r) % kFanSignCount;
            fans.push_back(f);
        }
    }
    return fans;
}

void drawBackCrowd(cairo_t* cr, int cell) {
    emptySeats(cr, 0, 40, 740, 130, 14, 0.7);
    glow(cr, 370, 40, 380, 30, rgb(120, 140, 200), 0.12);
    ArtRandom flashes(4102);
    drawFans(cr, backCrowd(), cell == 1, flashes, 9, 740, 170);
    barricade(cr, 0, 166, 740, 24, 4103);
}

// A side stand of 200 x 200: rows climbing away from the ring, so the lower inner
// corner stays open (a wrestler waiting behind the back ropes is not hidden).
std::vector<Fan> sideCrowd(unsigned seed) {
    ArtRandom rnd(seed);
    std::vector<Fan> fans;
    const double starts[3] = {0, 86, 134};
    for (int r = 0; r < 3; ++r) {
        const double shoulder = 42 + 36 * r, scale = 1.1 + 0.06 * r;
        const double step = 23 * scale, margin = kFanReach * scale;
        for (double x = starts[r] + margin + (r % 2) * 6; x <= 200 - margin; x += step * rnd.real(0.9, 1.1)) {
            Fan f{x, shoulder + rnd.real(-2, 2), scale, randomLook(rnd, 0.5 + 0.07 * r), rnd.chance(0.65), -1};
            // A sign held up in the top row would stick out over the picture's top edge,
            // and one near the outer edge is cut by the canvas's side on the left stand.
            const bool clear = r > 0 && x + margin <= 200 - kSideStandHidden;
            if (rnd.chance(0.07) && clear) f.sign = rnd.integer(0, kFanSignCount - 1);
            fans.push_back(f);
        }
    }
    return fans;
}

void drawSideCrowd(cairo_t* cr, int cell, bool innerEdgeLeft, unsigned seed) {
    cairo_save(cr);
    if (!innerEdgeLeft) mirrorAbout(cr, 100);
    const double starts[3] = {0, 86, 134};
    for (int r = 0; r < 3; ++r) {   // the tiers: a block per row, with a rail at its foot
        const double top = 18 + 36 * r, foot = 18 + 36 * (r + 1) + 14;
        const double left = starts[r];
        fillVertical(cr, left, top, 200 - left, foot - top, rgb(20, 22, 32), rgb(34, 36, 50));
        cairo_rectangle(cr, left, foot - 4, 200 - left, 4);
        setColor(cr, rgb(70, 74, 88));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    ArtRandom flashes(seed + 1);
    std::vector<Fan> fans = sideCrowd(seed);
    if (!innerEdgeLeft)
        for (Fan& f : fans) f.x = 200 - f.x;
    // each row is clipped to its own tier so nobody floats over the open corner
    for (int r = 0; r < 3; ++r) {
        std::vector<Fan> row;
        for (const Fan& f : fans)
            if (std::abs(f.shoulderY - (42 + 36 * r)) < 5) row.push_back(f);
        cairo_save(cr);
        const double left = innerEdgeLeft ? (r == 0 ? 0 : (r == 1 ? 86 : 134)) : 0;
        const double right = innerEdgeLeft ? 200 : 200 - (r == 0 ? 0 : (r == 1 ? 86 : 134));
        cairo_rectangle(cr, left, 0, right - left, 18 + 36 * (r + 1) + 10);
        cairo_clip(cr);
        drawFans(cr, row, cell == 1, flashes, r == 0 ? 2 : 1, 200, 200);
        cairo_restore(cr);
    }
}

// A sign of the arena set-up's upper deck, drawn centred on the deck's front (row 100 of
// the canvas is the cell's row 32): a sign-sized sign held up by the two fans it belongs
// to, who stand behind the balcony front; a sign alone would float over an empty deck.
void drawDeckSign(cairo_t* cr, int cell) {
    constexpr double kBalconyRow = 32;
    ArtRandom rnd(4400 + unsigned(cell));
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 85, kBalconyRow);
    cairo_clip(cr);
    for (const double x : {30.0, 55.0}) {
        Spectator look = randomLook(rnd, 0.75);
        look.armsUp = true;
        drawSpectator(cr, x + rnd.real(-2, 2), kBalconyRow - 3, 0.62, look);
    }
    cairo_restore(cr);
    drawFanSign(cr, cell, 42.5, 11, 50, 22);
}

// ---- gas: 660 x 300 at (cam, about 240) ------------------------------------------------

void drawGas(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int W = 660, H = 300;
    for (int y = 0; y < H; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < W; ++x) {
            const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H * 0.55) / (H * 0.5);
            const double falloff = std::clamp(1.0 - (dx * dx + dy * dy), 0.0, 1.0);
            const double n = datagen::fractalNoise(x / 55.0, y / 40.0, 77, 4);
            const double a = std::clamp((n - 0.22) * 1.7, 0.0, 1.0) * std::sqrt(falloff) * 0.8;
            const double tint = datagen::valueNoise(x / 90.0, y / 90.0, 78);
            const double r = 0.42 + 0.25 * tint, g = 0.86, b = 0.18 + 0.1 * tint;
            const auto A = std::uint32_t(a * 255);
            row[x] = (A << 24) | (std::uint32_t(r * a * 255) << 16) | (std::uint32_t(g * a * 255) << 8) |
                     std::uint32_t(b * a * 255);
        }
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace

void addArenaPictures(std::vector<Picture>& out) {
    out.push_back({"arena/ground.png", 1800, 720, 1, [](cairo_t* cr, int) { drawGround(cr); }});
    out.push_back({"arena/crowd01.png", 740, 190, 2, drawBackCrowd});
    out.push_back({"arena/crowd02.png", 200, 200, 2, [](cairo_t* cr, int cell) { drawSideCrowd(cr, cell, true, 4201); }});
    out.push_back({"arena/crowd03.png", 200, 200, 2, [](cairo_t* cr, int cell) { drawSideCrowd(cr, cell, false, 4301); }});
    out.push_back({"arena/gas.png", 660, 300, 1, [](cairo_t* cr, int) { drawGas(cr); }});
    out.push_back({"arena/signs.png", 85, 65, kFanSignCount, drawDeckSign});
}

}  // namespace pictures

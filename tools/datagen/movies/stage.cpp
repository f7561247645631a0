/*
 * Holds the movies' timing helpers and their scenery: light, the crowd, the ring, outlined
 * lettering and the title logo, all drawn onto a Painter's context. The timing helpers map a time
 * onto eased 0-to-1 values, and hashUnit gives fixed per-item "random" numbers, so every frame and
 * thread draws the same scene for the same t. The crowd and opaque lettering go through
 * Painter::paintKept when plainlyPlaced shows a cached copy would land exactly where direct
 * drawing would; otherwise they draw straight onto the frame. The ring comes in two halves, to be
 * drawn before and after the wrestlers.
 */
#include "movies/stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace movies {

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

double progress(double t, double from, double to) {
    // Smoothstep on the clamped fraction: a quarter of the way gives 0.0625 * 2.5 = 0.15625,
    // halfway gives 0.5.
    const double x = clamp01((t - from) / (to - from));
    return x * x * (3.0 - 2.0 * x);
}

double window(double t, double from, double to, double fade) {
    // The lower of a rising and a falling ramp: from 2, to 6, fade 1 gives 0.5 at t = 2.5 and 1 at
    // t = 4. If fade is more than half the span, the ramps overlap and the peak stays below 1
    // (from 0, to 2, fade 1.5 peaks near 0.741).
    return std::min(progress(t, from, from + fade), 1.0 - progress(t, to - fade, to));
}

double lerp(double a, double b, double x) { return a + (b - a) * x; }

double hashUnit(std::uint64_t seed, std::uint64_t i) {
    // Unsigned arithmetic wraps modulo 2^64; the shift, xor and multiply rounds spread every input
    // bit across the result.
    std::uint64_t z = seed * 0x9e3779b97f4a7c15ULL + i * 0xbf58476d1ce4e5b9ULL + 0x94d049bb133111ebULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // Keeps the top 53 bits and divides by 2^53, which gives a double in [0, 1) with no rounding.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

void verticalGradient(cairo_t* cr, Rgb top, Rgb bottom) {
    // The gradient runs from 0 to kHeight in user space, so it follows whatever transform is
    // current.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void spotlight(cairo_t* cr, double sx, double sy, double fx, double fy, double poolRadius, Rgb c, double strength) {
    if (strength <= 0) return;
    cairo_save(cr);
    // ADD brightens what lies beneath instead of covering it; the outer restore puts the caller's
    // operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // The beam, brightest near the lamp and thinning towards the floor.
    cairo_pattern_t* beam = cairo_pattern_create_linear(sx, sy, fx, fy);
    cairo_pattern_add_color_stop_rgba(beam, 0, c.r, c.g, c.b, 0.35 * strength);
    cairo_pattern_add_color_stop_rgba(beam, 1, c.r, c.g, c.b, 0.10 * strength);
    // The beam is 16 units wide at the lamp and widens to the pool's full width at the floor.
    cairo_move_to(cr, sx - 8, sy);
    cairo_line_to(cr, sx + 8, sy);
    cairo_line_to(cr, fx + poolRadius, fy);
    cairo_line_to(cr, fx - poolRadius, fy);
    cairo_close_path(cr);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    // The pool of light on the floor.
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    // A vertical squash to 0.28 makes the pool a flat ellipse; its radius of 1.2 times poolRadius
    // lets the glow fade out past the beam's foot.
    cairo_scale(cr, 1.0, 0.28);
    cairo_pattern_t* pool = cairo_pattern_create_radial(0, 0, 0, 0, 0, poolRadius * 1.2);
    cairo_pattern_add_color_stop_rgba(pool, 0, c.r, c.g, c.b, 0.45 * strength);
    cairo_pattern_add_color_stop_rgba(pool, 1, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, pool);
    cairo_arc(cr, 0, 0, poolRadius * 1.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pool);
    cairo_restore(cr);
    cairo_restore(cr);
}

namespace {

void fans(cairo_t* cr, double t, double top, double bottom, double cheer, Rgb tint) {
    constexpr int kRows = 5;
    for (int row = 0; row < kRows; ++row) {
        const double y = lerp(top, bottom, (row + 0.5) / kRows);
        // Row 0 is the back: smallest (0.75) and lightest (shade 0.55); the front row is 1.25 in
        // size and darkest.
        const double size = lerp(0.75, 1.25, static_cast<double>(row) / (kRows - 1));
        const double shade = lerp(0.55, 0.2, static_cast<double>(row) / (kRows - 1));
        cairo_set_source_rgb(cr, tint.r * shade, tint.g * shade, tint.b * shade);
        // Enough fans to span the width at 26 * size apart, plus two for the edges: the front row
        // gets 960 / 32.5 = 29, plus 2 = 31.
        const int people = static_cast<int>(kWidth / (26 * size)) + 2;
        for (int k = 0; k < people; ++k) {
            // This id fixes each fan's jitter, bob and arms from frame to frame; ids stay distinct
            // while k is below 1000, and a row holds at most 51 fans.
            const std::uint64_t id = static_cast<std::uint64_t>(row * 1000 + k);
            const double x = (k - 0.5 + 0.6 * hashUnit(1, id)) * 26 * size;
            // The bob is 0 when cheer is 0; otherwise each fan moves at 6 to 9 radians a second,
            // with its own phase.
            const double bob = cheer * 4 * size * std::sin(t * (6 + 3 * hashUnit(2, id)) + 6.28 * hashUnit(3, id));
            const double hy = y - 14 * size + bob * 0.5 - 5 * size * hashUnit(4, id);
            cairo_arc(cr, x, hy, 7.5 * size, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, x, y + 6 * size);
            // The body is a half disc with a box below, built on a unit shape under this scale;
            // after restore the path keeps its scaled shape for the fill.
            cairo_scale(cr, 15 * size, 11 * size);
            cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_rel_line_to(cr, 0, 2);
            cairo_rel_line_to(cr, -2, 0);
            cairo_close_path(cr);
            cairo_restore(cr);
            cairo_fill(cr);
            // Arms thrown up as they cheer.
            if (hashUnit(5, id) < cheer * 0.7) {
                // The lift swings between 0.2 and 1, pumping the arms up and down.
                const double lift = 0.6 + 0.4 * std::sin(t * 7 + 6.28 * hashUnit(6, id));
                cairo_set_line_width(cr, 4.5 * size);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                for (int side : {-1, 1}) {
                    cairo_move_to(cr, x + side * 8 * size, y);
                    cairo_line_to(cr, x + side * 13 * size, y - (22 + 10 * lift) * size + bob);
                }
                cairo_stroke(cr);
            }
        }
    }
}

// Whether user space is device space moved (not scaled or turned) and drawing is plain
// painting over, so that a kept picture copied to the device lands exactly as drawing
// it there would.
bool plainlyPlaced(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The translation parts are not checked, since a move is allowed: only scale 1, no turn, and
    // the OVER operator pass.
    return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && cairo_get_operator(cr) == CAIRO_OPERATOR_OVER;
}

}  // namespace

void crowd(Painter& p, double t, double top, double bottom, double cheer, double flashes, Rgb tint) {
    cairo_t* cr = p.cr();
    // Only a crowd without flashes takes the kept path, and that path returns early, so flashes
    // are drawn only over directly drawn fans.
    if (flashes > 0 || !plainlyPlaced(cr)) {
        fans(cr, t, top, bottom, cheer, tint);
    } else {
        // The picture spans the frame's width and the fans' reach above and below their
        // rows, and keeps their place within a pixel.
        double dx = 0, dy = top;
        cairo_user_to_device(cr, &dx, &dy);
        // The picture starts 60 pixels above `top` and its height leaves 60 below `bottom`: with
        // top 100, bottom 300 and a device y of 100, y0 is 40 and the height 320.
        const int x0 = int(std::floor(dx)), y0 = int(std::floor(dy - 60));
        const int height = int(std::ceil(bottom - top)) + 120;
        char key[200];
        // %a prints exact hexadecimal floats, so any change in an argument or sub-pixel offset
        // makes a new key. The whole-pixel corner is left out, so the same crowd moved by whole
        // pixels reuses the picture.
        std::snprintf(key, sizeof key, "crowd|%a|%a|%a|%a|%a|%a|%a|%a|%a", t, top, bottom, cheer, tint.r, tint.g,
                      tint.b, dx - x0, dy - y0);
        p.paintKept(key, x0, y0, kWidth, height, [&](cairo_t* kept) {
            // Maps user point (0, top) onto (dx - x0, dy - y0) in the picture, the same spot
            // relative to x0, y0 that it has on the frame.
            cairo_translate(kept, dx - x0, dy - y0 - top);
            fans(kept, t, top, bottom, cheer, tint);
        });
        return;
    }
    // Camera flashes: in each twelfth of a second, a few places chosen by the hash light up.
    const auto bucket = static_cast<std::uint64_t>(std::max(0.0, t * 12));
    // Expected flashes per bucket are flashes / 12, split over twice as many tries: with flashes
    // 30, 5 tries each pass half the time, giving 2.5 a bucket, or 30 a second.
    const int chances = static_cast<int>(std::ceil(flashes / 12.0 * 2));
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int k = 0; k < chances; ++k) {
        if (hashUnit(7, bucket * 16 + k) > flashes / 12.0 / chances) continue;
        const double x = hashUnit(8, bucket * 16 + k) * kWidth;
        const double y = lerp(top, bottom, hashUnit(9, bucket * 16 + k));
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, 22);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
        // A hard white core fading to clear at 22 pixels; ADD makes overlapping flashes brighter.
        cairo_pattern_add_color_stop_rgba(g, 0.25, 0.9, 0.95, 1, 0.4);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.95, 1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, 22, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

namespace {

void rope(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width, double light) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dark line is 2 wider, so one unit of it shows on each side of the coloured rope drawn
    // over it.
    cairo_set_line_width(cr, width + 2);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.07);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgb(cr, c.r * light, c.g * light, c.b * light);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void post(cairo_t* cr, double x, double foot, double height, double width, double light) {
    cairo_set_source_rgb(cr, 0.55 * light, 0.58 * light, 0.62 * light);
    cairo_rectangle(cr, x - width / 2, foot - height, width, height);
    cairo_fill(cr);
    // The corner pad.
    cairo_set_source_rgb(cr, 0.75 * light, 0.45 * light, 0.08 * light);
    cairo_rectangle(cr, x - width * 0.8, foot - height * 0.92, width * 1.6, height * 0.8);
    cairo_fill(cr);
}

// Entry k pairs a colour with a height fraction of the post: rope 0 is the top one, at 0.82.
constexpr Rgb kRopes[3] = {{0.85, 0.15, 0.12}, {0.92, 0.92, 0.92}, {0.15, 0.3, 0.85}};
constexpr double kRopeHeights[3] = {0.82, 0.55, 0.28};

}  // namespace

void ringBack(Painter& p, const RingView& v, double light) {
    cairo_t* cr = p.cr();
    const double l = light;
    // The skirt under the front edge, with the game's name on it.
    cairo_set_source_rgb(cr, 0.06 * l, 0.08 * l, 0.16 * l);
    cairo_rectangle(cr, v.cx - v.frontHalf, v.matBottom, 2 * v.frontHalf, v.apron);
    cairo_fill(cr);
    // The name goes through outlinedText, so on a plainly placed, fully lit ring it is kept and
    // copied.
    outlinedText(p, "KESTROVA", v.cx, v.matBottom + v.apron * 0.72, v.apron * 0.55, {0.85 * l, 0.55 * l, 0.15 * l}, 1.0);
    // The mat.
    cairo_pattern_t* mat = cairo_pattern_create_linear(0, v.matTop, 0, v.matBottom);
    cairo_pattern_add_color_stop_rgb(mat, 0, 0.55 * l, 0.58 * l, 0.66 * l);
    cairo_pattern_add_color_stop_rgb(mat, 1, 0.78 * l, 0.8 * l, 0.86 * l);
    // The mat is a trapezoid narrower at the back, which gives the perspective.
    cairo_move_to(cr, v.cx - v.backHalf, v.matTop);
    cairo_line_to(cr, v.cx + v.backHalf, v.matTop);
    cairo_line_to(cr, v.cx + v.frontHalf, v.matBottom);
    cairo_line_to(cr, v.cx - v.frontHalf, v.matBottom);
    cairo_close_path(cr);
    cairo_set_source(cr, mat);
    cairo_fill(cr);
    cairo_pattern_destroy(mat);
    // The edge of the canvas.
    cairo_set_source_rgb(cr, 0.3 * l, 0.32 * l, 0.4 * l);
    cairo_rectangle(cr, v.cx - v.frontHalf, v.matBottom - 3, 2 * v.frontHalf, 6);
    cairo_fill(cr);
    // Back posts, back ropes and the ropes down the sides.
    const double bh = v.post * v.scale * 0.9;
    post(cr, v.cx - v.backHalf, v.matTop, bh, 10 * v.scale, l * 0.8);
    post(cr, v.cx + v.backHalf, v.matTop, bh, 10 * v.scale, l * 0.8);
    for (int k = 0; k < 3; ++k) {
        const double yb = v.matTop - bh * kRopeHeights[k];
        // Each side rope joins a back corner at its height to the front corner at the same
        // fraction of the full post.
        const double yf = v.matBottom - v.post * v.scale * kRopeHeights[k];
        rope(cr, v.cx - v.backHalf, yb, v.cx + v.backHalf, yb, kRopes[k], 3.5 * v.scale, l * 0.8);
        for (int side : {-1, 1})
            rope(cr, v.cx + side * v.backHalf, yb, v.cx + side * v.frontHalf, yf, kRopes[k], 4 * v.scale, l * 0.9);
    }
}

void ringFront(cairo_t* cr, const RingView& v, double light) {
    const double fh = v.post * v.scale;
    for (int k = 0; k < 3; ++k) {
        const double y = v.matBottom - fh * kRopeHeights[k];
        rope(cr, v.cx - v.frontHalf, y, v.cx + v.frontHalf, y, kRopes[k], 5 * v.scale, light);
    }
    // The posts come after the ropes so they cover the rope ends.
    post(cr, v.cx - v.frontHalf, v.matBottom, fh, 13 * v.scale, light);
    post(cr, v.cx + v.frontHalf, v.matBottom, fh, 13 * v.scale, light);
}

double textWidth(Painter& p, const char* text, double size) {
    p.font(size);
    cairo_text_extents_t e;
    cairo_text_extents(p.cr(), text, &e);
    // This is the pen's advance, not the ink's width; it also leaves the font selected on the
    // Painter's context.
    return e.x_advance;
}

namespace {

void strokeAndFill(cairo_t* cr, const char* text, double x, double baseline, Rgb fill, double alpha, double lineWidth) {
    cairo_save(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_source_rgba(cr, 0.02, 0.02, 0.05, alpha * 0.9);
    // The outline is stroked on the same path before the fill, so only its outer half shows around
    // the letters, at 0.9 of the fill's alpha.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void outlinedText(Painter& p, const char* text, double x, double baseline, double size, Rgb fill, double alpha,
                  double align, double outline) {
    if (alpha <= 0) return;
    cairo_t* cr = p.cr();
    p.font(size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // With align 0.5 the advance is centred on x, 0 puts it left of x's start, and 1 ends it at x.
    const double left = x - e.x_advance * align;
    // The default outline is 12% of the size but at least 2: size 40 gives 4.8, size 10 gives 2.
    const double lineWidth = outline > 0 ? outline : std::max(2.0, size * 0.12);
    // Lettering that fades draws anew each frame; opaque lettering is kept.
    if (alpha < 1 || !plainlyPlaced(cr)) {
        strokeAndFill(cr, text, left, baseline, fill, alpha, lineWidth);
        return;
    }
    // The kept picture covers the ink and its outline, and keeps the lettering's place
    // within a pixel, so the copy matches what drawing it here would give.
    double dx = left, dy = baseline;
    cairo_user_to_device(cr, &dx, &dy);
    // The half of the outline outside the ink, plus 2 pixels, goes around the ink's bounds.
    const double pad = lineWidth / 2 + 2;
    const int x0 = int(std::floor(dx + e.x_bearing - pad)), y0 = int(std::floor(dy + e.y_bearing - pad));
    const int x1 = int(std::ceil(dx + e.x_bearing + e.width + pad)), y1 = int(std::ceil(dy + e.y_bearing + e.height + pad));
    // The pen's position inside the picture, which holds its sub-pixel offset.
    const double inX = dx - x0, inY = dy - y0;
    char shape[160];
    // The key names the text, size, colour, outline and in-picture pen position; alpha is always 1
    // on this path.
    std::snprintf(shape, sizeof shape, "|%a|%a|%a|%a|%a|%a|%a", size, fill.r, fill.g, fill.b, lineWidth, inX, inY);
    p.paintKept(std::string(text) + shape, x0, y0, x1 - x0, y1 - y0,
                [&](cairo_t* kept) { strokeAndFill(kept, text, inX, inY, fill, 1.0, lineWidth); });
}

namespace {

// The belt: a strap, and a plate with a rim.
void titleBelt(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.12, 0.07, 0.05);
    // The strap: 860 by 68, centred on the origin.
    cairo_rectangle(cr, -430, -34, 860, 68);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.55, 0.38, 0.12);
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            // Three studs each side, at 300, 340 and 380 from the centre.
            cairo_arc(cr, side * (300 + 40 * k), 0, 13, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    cairo_pattern_t* plate = cairo_pattern_create_linear(0, -95, 0, 95);
    cairo_pattern_add_color_stop_rgb(plate, 0, 0.95, 0.82, 0.45);
    cairo_pattern_add_color_stop_rgb(plate, 0.5, 0.62, 0.42, 0.12);
    cairo_pattern_add_color_stop_rgb(plate, 1, 0.88, 0.7, 0.3);
    cairo_save(cr);
    // Only the path is built under the squash; after restore the gradient runs unsquashed from -95
    // to 95 and the 6-unit rim keeps an even width. The plate is 500 by 210.
    cairo_scale(cr, 1.0, 0.42);
    cairo_arc(cr, 0, 0, 250, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source(cr, plate);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgb(cr, 0.3, 0.18, 0.04);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.42);
    // A smaller dark ellipse inside leaves a band of gold plate 22 units wide at the sides.
    cairo_arc(cr, 0, 0, 228, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.1, 0.06, 0.1);
    cairo_fill(cr);
    cairo_pattern_destroy(plate);
}

// The name in gold on the plate, and the gleam: a slanted band of light that crosses the
// letters while `shine` runs from 0 to 1.
void titleName(Painter& p, double shine) {
    cairo_t* cr = p.cr();
    p.font(96);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Kestrova", &e);
    // Centred by the pen's advance, with the baseline 33 below the plate's centre.
    cairo_move_to(cr, -e.x_advance / 2, 33);
    cairo_text_path(cr, "Kestrova");
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, -40, 0, 35);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(gold, 0.55, 0.95, 0.62, 0.12);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.7, 0.35, 0.05);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.15, 0.05, 0.02);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, gold);
    // Preserving the path lets the gleam be filled inside exactly the letters.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    // The band is drawn only while shine is strictly between 0 and 1; otherwise new_path clears
    // the letters' path so it does not join the next drawing.
    if (shine > 0 && shine < 1) {
        // The band's centre runs from -320 to 320: shine 0.5 puts it at 0.
        const double x = lerp(-320, 320, shine);
        // The gradient runs on a diagonal, which slants the band.
        cairo_pattern_t* band = cairo_pattern_create_linear(x - 60, -40, x + 60, 40);
        cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 0.95, 0.85);
        cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0);
        cairo_set_source(cr, band);
        cairo_fill(cr);
        cairo_pattern_destroy(band);
    } else {
        cairo_new_path(cr);
    }
}

}  // namespace

void titleLogo(Painter& p, double cx, double cy, double scale, double shine, double alpha) {
    if (alpha <= 0) return;
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // The belt and name are put together in a group first, so `alpha` fades the logo as one piece
    // and parts that overlap do not show through each other.
    cairo_push_group(cr);
    titleBelt(cr);
    // titleName draws on p's own context, so it goes into the group under this translate and
    // scale, and its 96 is in scaled units.
    titleName(p, shine);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace movies

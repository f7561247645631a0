/*
 * Drawing helpers over cairo: colour arithmetic, gradient fills, path builders, strokes and
 * composite effects such as glows, beams, flames, smoke, panels and stars. Path builders only add
 * to the context's current path, and the fill and stroke helpers then consume it, so each shape is
 * built first and painted next. The gradient helpers create a pattern, set it as the source and
 * destroy it at once. Their keepPath variants leave the path in place for a following stroke.
 * enterCell opens a cairo_save that the caller must close with cairo_restore.
 */
#include "pictures/paint.h"

#include <algorithm>
#include <cmath>

#include "pictures/palette.h"

namespace pictures {

// Straight interpolation with t unclamped: mixing black and white at t = 0.25 gives 0.25 in each
// channel.
Rgb mix(Rgb a, Rgb b, double t) { return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Factors up to 1 scale every channel toward black. Above 1, the colour blends toward white by
// factor - 1, capped at full white: 1.45 gives 45% white, and 2 or more gives pure white.
Rgb shade(Rgb c, double factor) {
    if (factor <= 1.0) return Rgb{c.r * factor, c.g * factor, c.b * factor};
    return mix(c, Rgb{1, 1, 1}, std::min(1.0, factor - 1.0));
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

namespace {
// Stops are added in list order with their own alpha.
void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& stop : stops) addStop(p, stop.offset, stop.colour, stop.alpha);
}

// Fills the current path with the gradient p, keeping the path where asked, and lets go of p.
void fillPathWith(cairo_t* cr, cairo_pattern_t* p, bool keepPath) {
    cairo_set_source(cr, p);
    // cairo_fill clears the path, while the preserve form keeps it for a stroke drawn after.
    keepPath ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // cairo_set_source took its own reference, so dropping ours here leaves the source usable
    // until it is replaced.
    cairo_pattern_destroy(p);
}
}  // namespace

// The returned pattern belongs to the caller, who must destroy it.
cairo_pattern_t* linearGradient(Point from, Point to, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    addStops(p, stops);
    return p;
}

void fillPathLinear(cairo_t* cr, Point from, Point to, std::initializer_list<Stop> stops, bool keepPath) {
    fillPathWith(cr, linearGradient(from, to, stops), keepPath);
}

void fillPathRadial(cairo_t* cr, Circle from, Circle to, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(from.x, from.y, from.r, to.x, to.y, to.r);
    addStops(p, stops);
    fillPathWith(cr, p, false);
}

// Gradient padding keeps the ends transparent outside the edge fractions. With w = 1200 and edge =
// 0.1, the rule is clear up to x 120, full alpha at 600 and clear again from 1080.
void fadedRule(cairo_t* cr, double w, double y, double h, Rgb ends, Rgb middle, double alpha, double edge) {
    cairo_rectangle(cr, 0, y, w, h);
    fillPathLinear(cr, {0, 0}, {w, 0}, {{edge, ends, 0}, {0.5, middle, alpha}, {1 - edge, ends, 0}});
}

// With w = 1000 and edge = 0.08, alpha rises over x 0..80, stays flat to 920, then falls to zero
// at 1000.
void fadedBand(cairo_t* cr, double w, double y, double h, Rgb c, double alpha, double edge) {
    cairo_rectangle(cr, 0, y, w, h);
    fillPathLinear(cr, {0, 0}, {w, 0}, {{0, c, 0}, {edge, c, alpha}, {1 - edge, c, alpha}, {1, c, 0}});
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Capping r at half the shorter side keeps the four corner arcs from overlapping.
    r = std::min({r, w / 2, h / 2});
    // A new sub-path stops the first arc from being joined by a line to any earlier current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// xy holds n x,y pairs, so 2n values; drawChampMark passes 8 values with n = 4.
void polygon(cairo_t* cr, const double* xy, int n) {
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < n; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

void stroke(cairo_t* cr, const Pen& pen) {
    setColor(cr, pen.colour, pen.alpha);
    cairo_set_line_width(cr, pen.width);
    cairo_stroke(cr);
}

void strokeTwice(cairo_t* cr, const Pen& under, const Pen& over) {
    // The under pen keeps the path so the over pen traces the same outline on top. The usual
    // choice is a wide, faint under pen as a halo.
    for (const Pen* pen : {&under, &over}) {
        setColor(cr, pen->colour, pen->alpha);
        cairo_set_line_width(cr, pen->width);
        pen == &under ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
    }
}

void vignette(cairo_t* cr, double w, double h, double cx, double cy, double inner, double outer, double alpha) {
    cairo_rectangle(cr, 0, 0, w, h);
    // Clear inside the inner radius, then ramping to black at alpha by the outer radius. Padding
    // holds that alpha out to the corners of the w x h rectangle.
    fillPathRadial(cr, {cx, cy, inner}, {cx, cy, outer}, {{0, Rgb{0, 0, 0}, 0}, {1, Rgb{0, 0, 0}, alpha}});
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // cairo stores the path in device space, so restoring the scale keeps the ellipse while
    // leaving later line widths unstretched.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void fillPathVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha, bool keepPath) {
    fillPathLinear(cr, {0, y0}, {0, y1}, {{0, top, alpha}, {1, bottom, alpha}}, keepPath);
}

void fillBevel(cairo_t* cr, double y0, double y1, Rgb c, double lighter, double darker) {
    fillPathLinear(cr, {0, y0}, {0, y1}, {{0, shade(c, lighter)}, {0.5, c}, {1, shade(c, darker)}}, true);
}

void fillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, double alpha) {
    cairo_rectangle(cr, x, y, w, h);
    fillPathVertical(cr, y, y + h, top, bottom, alpha);
}

void glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    // A zero scale would make the matrix singular, which puts the cairo context into an error
    // state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The fill happens inside the scaled space, so the unit-circle gradient stretches into an
    // ellipse. It runs from alpha at the centre to 55% at 0.4 of the radius, and to nothing at the
    // rim.
    fillPathRadial(cr, {0, 0, 0}, {0, 0, 1}, {{0, c, alpha}, {0.4, c, alpha * 0.55}, {1, c, 0}});
    cairo_restore(cr);
}

void lightBeam(cairo_t* cr, double topX, double topY, double footX, double footY, double topW, double footW, Rgb c,
               double alpha) {
    cairo_move_to(cr, topX - topW / 2, topY);
    cairo_line_to(cr, topX + topW / 2, topY);
    cairo_line_to(cr, footX + footW / 2, footY);
    cairo_line_to(cr, footX - footW / 2, footY);
    cairo_close_path(cr);
    // The fade runs along the axis from the top centre to the foot centre, reaching 35% at 70% of
    // the way.
    fillPathLinear(cr, {topX, topY}, {footX, footY}, {{0, c, alpha}, {0.7, c, alpha * 0.35}, {1, c, 0}});
}

namespace {

void flameTongue(cairo_t* cr, double x, double baseY, double w, double h, double lean) {
    cairo_move_to(cr, x - w / 2, baseY);
    cairo_curve_to(cr, x - w / 2, baseY - h * 0.45, x + lean - w * 0.25, baseY - h * 0.7, x + lean, baseY - h);
    cairo_curve_to(cr, x + lean + w * 0.1, baseY - h * 0.6, x + w / 2, baseY - h * 0.4, x + w / 2, baseY);
    cairo_close_path(cr);
}

}  // namespace

void flames(cairo_t* cr, datagen::ArtRandom& rnd, double cx, double baseY, double width, double height) {
    glow(cr, cx, baseY - height * 0.35, width * 0.75, height * 0.7, palette::fireGlow, 0.35);
    const Rgb layers[4] = {rgb(150, 20, 10), rgb(230, 80, 15), rgb(255, 170, 30), rgb(255, 240, 170)};
    for (int layer = 0; layer < 4; ++layer) {
        const double scale = 1.0 - layer * 0.2;
        // Each layer is 20% narrower and has one fewer tongue, with at least 2. For width 170 the
        // layers get 18, 17, 16 and 15 tongues.
        const int tongues = std::max(2, int(width / 9) - layer);
        for (int i = 0; i < tongues; ++i) {
            const double t = (i + 0.5) / tongues;
            const double x = cx - width * scale / 2 + t * width * scale + rnd.real(-3, 3);
            // The arch is 1 at the middle tongue (t = 0.5) and drops toward 0.45 at the ends, so
            // the fire peaks in the centre.
            const double arch = 1.0 - std::pow(2 * t - 1, 2) * 0.55;
            const double h = height * scale * arch * rnd.real(0.6, 1.05);
            const double w = width * scale / tongues * rnd.real(1.4, 2.2);
            flameTongue(cr, x, baseY + 1, w, h, rnd.real(-w * 0.5, w * 0.5));
            setColor(cr, layers[layer], layer == 3 ? 0.85 : 0.92);
            cairo_fill(cr);
        }
    }
    // sparks
    for (int i = 0; i < int(width / 6); ++i) {
        const double x = cx + rnd.real(-width * 0.6, width * 0.6);
        const double y = baseY - rnd.real(height * 0.5, height * 1.25);
        cairo_arc(cr, x, y, rnd.real(0.6, 1.5), 0, 2 * M_PI);
        setColor(cr, rgb(255, 210, 90), rnd.real(0.5, 0.95));
        cairo_fill(cr);
    }
}

void smoke(cairo_t* cr, datagen::ArtRandom& rnd, double cx, double cy, double rx, double ry, int puffs, Rgb c,
           double alpha) {
    for (int i = 0; i < puffs; ++i) {
        const double a = rnd.real(0, 2 * M_PI), d = rnd.real(0, 1);
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        // The + 3 keeps every puff at least 3 pixels across, even for tiny rx or ry.
        const double r = rnd.real(0.25, 0.5) * std::min(rx, ry) + 3;
        glow(cr, x, y, r, r, shade(c, rnd.real(0.7, 1.2)), alpha);
    }
}

void metalPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base) {
    roundedRect(cr, x, y, w, h, radius);
    // Bright at the top, a dark step between 0.45 and 0.55, then lighter again at the bottom. The
    // path is kept for the dark outline.
    fillPathLinear(cr, {0, y}, {0, y + h},
                   {{0, shade(base, 1.45)}, {0.45, base}, {0.55, shade(base, 0.8)}, {1, shade(base, 1.15)}}, true);
    stroke(cr, Pen{shade(base, 0.4), 1.5});
    // The inner highlight is inset by 2, with its radius reduced to match and held at 0 or more.
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, std::max(0.0, radius - 2));
    stroke(cr, Pen{Rgb{1, 1, 1}, 1, 0.35});
}

void menuPanel(cairo_t* cr, double x, double y, double w, double h) {
    // drop shadow
    roundedRect(cr, x + 4, y + 6, w - 4, h - 4, 12);
    setColor(cr, Rgb{0, 0, 0}, 0.45);
    cairo_fill(cr);
    // glass body
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, 10);
    fillPathLinear(cr, {0, y}, {0, y + h}, {{0, palette::panelTop, 0.92}, {1, palette::panelBottom, 0.92}});
    // a sheen over the upper part
    cairo_save(cr);
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, 10);
    // The clip confines the sheen and cap line to the rounded body. The restore at the end of this
    // block lifts it before the rims are drawn.
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h * 0.5);
    fillPathLinear(cr, {0, y}, {0, y + h * 0.5}, {{0, Rgb{1, 1, 1}, 0.10}, {1, Rgb{1, 1, 1}, 0.0}});
    // crimson cap line
    cairo_rectangle(cr, x, y + 2, w, 5);
    setColor(cr, palette::crimson);
    cairo_fill(cr);
    cairo_restore(cr);
    // gold rim, double line
    roundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, 10);
    stroke(cr, Pen{palette::gold, 2});
    // The inner rim starts 10.5 down, below the crimson cap that spans y + 2 to y + 7.
    roundedRect(cr, x + 6.5, y + 10.5, w - 13, h - 17, 7);
    stroke(cr, Pen{palette::goldDark, 1, 0.7});
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, double rotationDegrees) {
    // Ten vertices alternate outer and inner radii 36 degrees apart. Rotation 0 puts the first tip
    // on the +x axis, and angles turn clockwise since cairo's y grows downward.
    for (int i = 0; i < 10; ++i) {
        const double a = (rotationDegrees + i * 36) * M_PI / 180;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void enterCell(cairo_t* cr, int cell, int cellW, int cellH) {
    cairo_save(cr);
    // Cells sit side by side in one strip: cell 2 with cellW 60 starts at x 120.
    cairo_translate(cr, cell * cellW, 0);
    cairo_rectangle(cr, 0, 0, cellW, cellH);
    cairo_clip(cr);
}

void mirrorAbout(cairo_t* cr, double axis) {
    // This reflects x about x = axis: with axis 50, x 30 lands on 70.
    cairo_translate(cr, axis, 0);
    cairo_scale(cr, -1, 1);
    cairo_translate(cr, -axis, 0);
}

}  // namespace pictures

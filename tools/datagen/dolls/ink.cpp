/*
 * Small cairo drawing helpers shared by the doll painters. The path builders (limbPath,
 * polygonPath, ellipsePath) each add a subpath to the current path without drawing it.
 * fillOutlined and fillPlain then consume whatever path has been built. strokeLine builds its own
 * polyline and strokes it. clipBefore builds a half-plane and clips to it, and drawChain combines
 * limb paths and fills. Colours are 0–255 values scaled to cairo's 0–1 range.
 */
#include "dolls/ink.h"

#include <algorithm>
#include <cmath>

namespace dolls::ink {

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// Blends each channel linearly from a (t=0) to b (t=1), clamps it to 0–255, and truncates. For
// example, 100 toward 200 at t=0.45 gives 145.
Rgb mix(Rgb a, Rgb b, double t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::clamp(x + (y - x) * t, 0.0, 255.0));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Darkens c and then pulls it 40% toward a near-black brown.
Rgb outlineOf(Rgb c) { return mix(shade(c, 0.35), {20, 14, 12}, 0.4); }

// Draws the outline of two circles joined by their outer tangent lines. off is the angle from the
// a→b axis to each tangent point. The first arc wraps around the back of a and the second around
// the front of b; cairo joins the arcs with straight lines. With equal radii s is 0 and off is
// 90°, giving two half circles. If |ra-rb| reaches the length, one circle lies inside the other
// and there are no tangents, so s is held to ±0.95, which keeps off at least about 18°.
void limbPath(cairo_t* cr, Vec a, Vec b, double ra, double rb) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len < 1e-6) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, a.x, a.y, std::max(ra, rb), 0, 2 * M_PI);
        return;
    }
    const double ang = std::atan2(dy, dx);
    // Tangent lines of two circles; clamp for very unequal radii.
    const double s = std::clamp((ra - rb) / len, -0.95, 0.95);
    const double off = std::acos(s);
    cairo_new_sub_path(cr);
    cairo_arc(cr, a.x, a.y, ra, ang + off, ang - off + 2 * M_PI);
    cairo_arc(cr, b.x, b.y, rb, ang - off, ang + off);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Vec>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// The clip region is a 400-unit square that starts at p and extends back against d. It is
// intersected with the current clip. A zero direction leaves the clip unchanged.
void clipBefore(cairo_t* cr, Vec p, Vec d) {
    const double len = std::hypot(d.x, d.y);
    if (len < 1e-9) return;
    const Vec u{d.x / len, d.y / len}, n{-u.y, u.x};
    const double big = 400;
    polygonPath(cr, {p + n * big, p + n * big - u * big, p - n * big - u * big, p - n * big});
    cairo_clip(cr);
}

// The scale applies only while the unit circle is added. Cairo stores path points in device space,
// so the ellipse keeps its shape after restore.
void ellipsePath(cairo_t* cr, Vec c, double rx, double ry, double angleDegrees) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angleDegrees * M_PI / 180.0);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void fillOutlined(cairo_t* cr, Rgb c, double line) {
    setColour(cr, outlineOf(c));
    cairo_set_line_width(cr, line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, c);
    cairo_fill(cr);
}

void fillPlain(cairo_t* cr, Rgb c, double alpha) {
    setColour(cr, c, alpha);
    cairo_fill(cr);
}

// The whole current path is stroked. An empty list strokes only what was already pending.
void strokeLine(cairo_t* cr, std::initializer_list<Vec> points, Rgb c, double width) {
    bool first = true;
    for (Vec p : points) {
        if (first) cairo_move_to(cr, p.x, p.y); else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Every outline is stroked before any fill. The fills then cover the outline halves where segments
// overlap, so no line shows across a joint.
void drawChain(cairo_t* cr, const std::vector<Segment>& segs, double line) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Segment& s : segs) {
        limbPath(cr, s.a, s.b, s.ra, s.rb);
        setColour(cr, outlineOf(s.colour));
        cairo_set_line_width(cr, line * 2);
        cairo_stroke(cr);
    }
    for (const Segment& s : segs) {
        limbPath(cr, s.a, s.b, s.ra, s.rb);
        setColour(cr, s.colour);
        cairo_fill(cr);
    }
}

}  // namespace dolls::ink

/*
 * Draws the wrestlers' props with cairo: a folding chair and a belt. chair() draws in its own
 * units, with the feet on the origin and the back towards negative y, and changes the line cap,
 * width and source without saving them. Each public function wraps its drawing in save and
 * restore, so the caller gets its context back unchanged. They place the props by translating,
 * rotating and scaling.
 */
#include "movies/props.h"

#include <cmath>
#include <initializer_list>

namespace movies {
namespace {

// The chair with its feet at the origin and its back upwards.
void chair(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each row is x0, y0, x1, y1: two legs from the floor up to the seat at -34, then two back
    // posts from the seat up to -74.
    const double legs[][4] = {{-16, 0, -12, -34}, {16, 0, 12, -34}, {-12, -34, -14, -74}, {12, -34, 14, -74}};
    // The thick dark pass goes first and the thin light pass over it, which gives each leg a dark
    // outline.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 7 : 4);
        if (pass == 0) {
            cairo_set_source_rgb(cr, 0.15, 0.16, 0.18);
        } else {
            cairo_set_source_rgb(cr, 0.62, 0.65, 0.7);
        }
        for (const auto& l : legs) {
            cairo_move_to(cr, l[0], l[1]);
            cairo_line_to(cr, l[2], l[3]);
        }
        cairo_stroke(cr);
    }
    // Seat and backrest are one path, filled and then outlined with it kept by fill_preserve.
    cairo_rectangle(cr, -20, -38, 40, 8);
    cairo_rectangle(cr, -16, -76, 32, 18);
    cairo_set_source_rgb(cr, 0.55, 0.58, 0.63);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.15, 0.16, 0.18);
    cairo_stroke(cr);
}

}  // namespace

void chairOnFloor(cairo_t* cr, double x, double floorY, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, floorY);
    // The scale comes after the translate, so the chair grows about its feet and they stay on (x,
    // floorY).
    cairo_scale(cr, scale, scale);
    chair(cr);
    cairo_restore(cr);
}

void chairInHand(cairo_t* cr, double shoulderX, double shoulderY, double handX, double handY, double scale) {
    cairo_save(cr);
    cairo_translate(cr, handX, handY);
    // The chair's back lies along the arm, its seat beyond the fist.
    cairo_rotate(cr, std::atan2(handY - shoulderY, handX - shoulderX) - M_PI / 2);
    cairo_scale(cr, scale, scale);
    // This comes after the scale, so the 70-unit shift grows with `scale`; the half turn swaps the
    // chair's up and down.
    cairo_translate(cr, 0, 70);
    cairo_rotate(cr, M_PI);
    chair(cr);
    cairo_restore(cr);
}

void beltInHand(cairo_t* cr, double handX, double handY, double scale) {
    cairo_save(cr);
    cairo_translate(cr, handX, handY);
    cairo_scale(cr, scale, scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    cairo_set_source_rgb(cr, 0.14, 0.07, 0.04);
    // Both strap curves are mirrored by `side` and stroked together with one call.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 18, -8);
        cairo_curve_to(cr, side * 34, 0, side * 36, 30, side * 30, 62);
    }
    cairo_stroke(cr);
    // The squash turns the plate's circle into an ellipse 56 wide and about 39 tall; the gradient
    // set after it is squashed with it.
    cairo_scale(cr, 1.0, 0.7);
    cairo_pattern_t* g = cairo_pattern_create_radial(-8, -22, 2, 0, -12, 30);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.8, 0.55, 0.1);
    cairo_arc(cr, 0, -12, 28, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.35, 0.2, 0.04);
    // The rim is stroked in the squashed space, so it is thinner at top and bottom than at the
    // sides.
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace movies

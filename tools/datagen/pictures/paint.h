// Drawing helpers shared by all of the generated pictures: colours, shapes, glows,
// fire, metal and panels, on top of cairo.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "common/art_random.h"

namespace pictures {

struct Rgb {
    double r = 0, g = 0, b = 0;   // 0..1
};

constexpr Rgb rgb(int r, int g, int b) { return Rgb{r / 255.0, g / 255.0, b / 255.0}; }
Rgb mix(Rgb a, Rgb b, double t);
Rgb shade(Rgb c, double factor);   // < 1 darker, > 1 lighter (towards white)

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A closed path through n points given as x0, y0, x1, y1, ...
void polygon(cairo_t* cr, const double* xy, int n);
// A stroke's colour, width and opacity.
struct Pen {
    Rgb colour;
    double width;
    double alpha = 1.0;
};
// Strokes the current path with the pen (and leaves the pen's colour and width set).
void stroke(cairo_t* cr, const Pen& pen);
// Strokes the current path with `under` and then, over it, with `over`: a wire's dark
// edge and its bright core, a limb's outline and its colour.
void strokeTwice(cairo_t* cr, const Pen& under, const Pen& over);
// Darkens a w x h picture towards its corners: clear within `inner` of (cx, cy), black at
// `alpha` from `outer` out.
void vignette(cairo_t* cr, double w, double h, double cx, double cy, double inner, double outer, double alpha);
// Adds an axis-aligned ellipse about (cx, cy) to the path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fills the current path with a vertical gradient from `top` at row y0 to `bottom` at y1,
// and keeps the path where asked, for an outline.
void fillPathVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0,
                      bool keepPath = false);
// Fills the current path, and keeps it, with a bevel from top to bottom: `c` lightened by
// `lighter` at row y0, `c` itself half-way, darkened by `darker` at y1.
void fillBevel(cairo_t* cr, double y0, double y1, Rgb c, double lighter, double darker);
// A gradient's colour at `offset` (0 .. 1) along it.
struct Stop {
    double offset;
    Rgb colour;
    double alpha = 1.0;
};
// Where a linear gradient runs from or to.
struct Point {
    double x, y;
};
// A circle a radial gradient runs from or to.
struct Circle {
    double x, y, r;
};
// A gradient along the line from `from` to `to` through `stops`; the caller destroys it.
cairo_pattern_t* linearGradient(Point from, Point to, std::initializer_list<Stop> stops);
// Fills the current path, and keeps it where asked, with a gradient along the line from
// `from` to `to`.
void fillPathLinear(cairo_t* cr, Point from, Point to, std::initializer_list<Stop> stops, bool keepPath = false);
// Fills the current path with a radial gradient from circle `from` to circle `to`.
void fillPathRadial(cairo_t* cr, Circle from, Circle to, std::initializer_list<Stop> stops);
// Fills the rectangle with a top-to-bottom gradient.
void fillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, double alpha = 1.0);
// A horizontal rule across 0..w at row y, h high: clear at both ends (edge and 1 - edge of
// the width), `middle` at full `alpha` in the centre.
void fadedRule(cairo_t* cr, double w, double y, double h, Rgb ends, Rgb middle, double alpha, double edge);
// A horizontal band across 0..w at row y, h high: clear at both ends, rising to `alpha`
// by `edge` of the width and staying there to 1 - edge.
void fadedBand(cairo_t* cr, double w, double y, double h, Rgb c, double alpha, double edge);
// A soft elliptic light: full alpha at the centre falling to 0 at the radii.
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha);
// A stage light's beam from a narrow top to a wide foot, fading downwards.
void lightBeam(cairo_t* cr, double topX, double topY, double footX, double footY, double topW, double footW, Rgb c,
               double alpha);

// Flames standing on a base line: layered tongues from dark red to yellow-white.
void flames(cairo_t* cr, datagen::ArtRandom& rnd, double cx, double baseY, double width, double height);
// Soft smoke puffs around a point.
void smoke(cairo_t* cr, datagen::ArtRandom& rnd, double cx, double cy, double rx, double ry, int puffs, Rgb c,
           double alpha);

// A bevelled metal plate with a brushed vertical gradient.
void metalPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base);
// The menus' panel: dark glass, a gold rim, a crimson cap line.
void menuPanel(cairo_t* cr, double x, double y, double w, double h);

// A five-pointed star.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, double rotationDegrees = -90);

// Draws into a cell of a strip: translates to the cell and clips to it; restore after.
void enterCell(cairo_t* cr, int cell, int cellW, int cellH);

// Mirrors the drawing about the vertical line x = axis (for the second facing of a
// strip); text drawn later should be drawn unmirrored with unmirror().
void mirrorAbout(cairo_t* cr, double axis);

}  // namespace pictures

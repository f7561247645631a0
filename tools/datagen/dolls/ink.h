// Small cairo drawing helpers shared by the doll painters: tapered limbs, outlined fills,
// colours.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <vector>

#include "dolls/costume_catalogue.h"
#include "dolls/skeleton.h"

namespace dolls::ink {

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb outlineOf(Rgb c);     // the dark line drawn around a fill of colour c
Rgb mix(Rgb a, Rgb b, double t);

// Path of a limb segment from a (radius ra) to b (radius rb) with round ends.
void limbPath(cairo_t* cr, Vec a, Vec b, double ra, double rb);
void polygonPath(cairo_t* cr, const std::vector<Vec>& points);
// Clips to the side of the line through p, square to the direction d, that d points away
// from: everything "before" p along d.
void clipBefore(cairo_t* cr, Vec p, Vec d);
void ellipsePath(cairo_t* cr, Vec centre, double rx, double ry, double angleDegrees = 0);

// Fills the current path with c and outlines it, the outline lying outside the fill so
// that a later fill butting on it hides the seam.
void fillOutlined(cairo_t* cr, Rgb c, double line = 1.0);
void fillPlain(cairo_t* cr, Rgb c, double alpha = 1.0);
void strokeLine(cairo_t* cr, std::initializer_list<Vec> points, Rgb c, double width);

// A limb as a chain of segments drawn as one piece: outlines first, then fills, so the
// joints show no seams.
struct Segment {
    Vec a, b;
    double ra, rb;
    Rgb colour;
};
void drawChain(cairo_t* cr, const std::vector<Segment>& segments, double line = 1.0);

}  // namespace dolls::ink

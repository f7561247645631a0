// Shared drawing for the items and weapons: every cell is 170 x 120, drawn centred on
// the prop's depth point, so the floor line is the cell's bottom row.
#pragma once

#include <cairo.h>

#include <string>

#include "common/art_random.h"
#include "pictures/lettering.h"
#include "pictures/paint.h"

namespace pictures::props {

inline constexpr int kCellW = 170, kCellH = 120;
inline constexpr double kMidX = 85, kFloor = 119;

// A soft contact shadow on the floor under a prop.
void floorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.4);
// Fills the current path with a base colour, lit from the top, with a dark outline.
void solid(cairo_t* cr, Rgb c, double outline = 1.0, bool preserve = false);
// A vertical gradient fill of the current path (top light, bottom dark) with an outline.
void shaded(cairo_t* cr, double y0, double y1, Rgb c, double outline = 1.0);
// A horizontal cylinder gradient across x0..x1.
void cylinder(cairo_t* cr, double x0, double x1, Rgb c, double outline = 1.0);
// Darkens what is drawn so far in the cell (soot on a burnt prop).
void char_(cairo_t* cr, double alpha);
// A round upright bar (a table leg, a railing's bar) from top to bottom, w wide.
void leg(cairo_t* cr, double x, double top, double bottom, Rgb c, double w = 3);
// A steel railing section between x0 and x1: top and bottom rails, end posts and bars.
void railingFrame(cairo_t* cr, double x0, double x1, double top, double bottom, Rgb steel);
// Wood grain over the current clip.
void woodGrain(cairo_t* cr, datagen::ArtRandom& rnd, double x, double y, double w, double h, Rgb c);
// Text that stays readable when the cell is drawn mirrored.
void uprightText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style, bool mirrored);

// The frame shared by every item and weapon strip: facing 1 is facing 0 mirrored, the
// same art in the same place. `state` is the item state (0 intact, 1 broken,
// 2 burning); burning draws the broken prop in flames. The fourth cell of each facing is
// the prop giving way under a body crashing through it (kBreaking), shown for a moment
// before the broken one: a prop whose art draws nothing of its own for it (it tests only
// for 0) shows its broken picture there.
inline constexpr int kBreaking = 3;
using PropArt = void (*)(cairo_t* cr, int state, datagen::ArtRandom& rnd, bool mirrored);
void itemCell(cairo_t* cr, int cell, PropArt art, unsigned seed, double flameWidth, double flameBase);
void weaponCell(cairo_t* cr, int cell, PropArt art, unsigned seed);

}  // namespace pictures::props

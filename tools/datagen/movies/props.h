// The props the movies' wrestlers handle: a folding chair and the championship belt.
#pragma once

#include <cairo.h>

namespace movies {

// A chair standing on the floor at (x, floorY).
void chairOnFloor(cairo_t* cr, double x, double floorY, double scale);
// A chair gripped by its back at (handX, handY), swung out along the arm from the shoulder.
void chairInHand(cairo_t* cr, double shoulderX, double shoulderY, double handX, double handY, double scale);
// The belt raised in one hand: the plate over the fist, the strap hanging either side.
void beltInHand(cairo_t* cr, double handX, double handY, double scale);

}  // namespace movies

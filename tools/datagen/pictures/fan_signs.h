// Hand-held fan signs: the sign strip of the arena set-up and the signs in the crowds.
#pragma once

#include <cairo.h>

namespace pictures {

inline constexpr int kFanSignCount = 32;

// Draws sign `index` (0..31) as held up by two hands, fitting a w x h box whose centre
// is (cx, cy).
void drawFanSign(cairo_t* cr, int index, double cx, double cy, double w, double h, bool hands = true);

}  // namespace pictures

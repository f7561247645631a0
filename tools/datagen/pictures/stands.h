// The stands around the arena floor, shared by the match's crowds and the arena
// set-up's view of the whole hall: rows of empty seats, the padded barricade, and
// the spectators that fill them.
#pragma once

#include <cairo.h>

#include <vector>

#include "common/art_random.h"
#include "pictures/figures.h"

namespace pictures {

// A padded barricade with sponsor boards, along the floor's back edge. Its boards
// repeat every kBarricadeStep pixels from x.
inline constexpr double kBarricadeStep = 185;
void barricade(cairo_t* cr, double x, double y, double w, double h, unsigned seed);

// Dark tiers of seats: rows of seat backs, rowH apart. Seats repeat every 0.95 rowH
// from x, so two stands drawn from x values that many seats apart line up.
void emptySeats(cairo_t* cr, double x, double y, double w, double h, double rowH, double light);

struct Fan {
    double x, shoulderY, scale;
    Spectator look;
    bool cheers;   // raises the arms in the cheering cell
    int sign;      // -1 none, else the sign it holds
};

// A spectator in one of the crowd's shirts and hair colours, lit by `light`.
Spectator randomLook(datagen::ArtRandom& rnd, double light);

// The fans in order; in the cheering picture the cheering ones raise their arms, signs
// go up, and flashCount camera flashes go off over the w x h picture.
void drawFans(cairo_t* cr, const std::vector<Fan>& fans, bool cheering, datagen::ArtRandom& flashes,
              double flashCount, double w, double h);

}  // namespace pictures

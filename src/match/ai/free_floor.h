// A route over the free floor: the shortest walk from where a slot stands to a goal area,
// over the part of the arena whose limits hold him, round every box that blocks his
// steps (ring_zones.h). The floor is seen as a grid of cells as wide as two of a walk's
// depth steps are deep, so a step across, a step in depth and a diagonal step take a
// cell each in the same time, and the shortest walk is the one of fewest cells.
#pragma once

#include "combat/ring_zones.h"

// The cells: 6 across by 3 in depth, a walk's diagonal (its depth step is half its step
// across). A gap narrower than a cell is taken for shut.
constexpr float kCellAcross = 6.0f, kCellDeep = 3.0f;

enum class RouteFound { AlreadyThere, Found, None };

// Slot i's route to the goal area (cut to his limits). Found: `leg` is where its first
// straight stretch ends, to walk at by pressing straight or diagonally. A box he already
// stands inside does not count against him: the blocking lets him step out of it.
RouteFound RouteOverTheFloor(int i, const BlockBox& goal, Place& leg);

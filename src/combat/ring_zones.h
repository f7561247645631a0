// Ring zones and blocking: which area a slot stands in, the limits it is held to, the
// standing slots, items and backstage block it cannot walk into, its screen x and layer.
#pragma once

#include "state/slot_control.h"

// The part of the arena a point lies in: the ring's rectangle, a floor, or Anywhere in the
// ringside gap between them.
ArenaArea AreaAt(float x, float depth);

// Keeps slot cyc on ground it may stand on; also sets pInside when it has come into
// the ring (never clears it), pX, pZ and the stuck counter pNowhere.
void CheckLocation(int cyc);

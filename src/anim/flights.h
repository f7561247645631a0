// The flights from the top of a corner post: the flying attack, the weapon and chair
// dives at a standing man, and the splashes onto a lying one. They rise, fall to the
// depth line fixed at take-off (or to the line of the man they hit) and hand over to
// their landing. A flight is out of everyone's reach and places itself.
#pragma once

#include "state/anim_numbers.h"

// The block of each flight: 351, 353, 354, 355 and 357.
void Flight(int cyc);

// The two landings: 352 on the feet, 356 after a splash.
void FlightLanding(int cyc);

// On every step of every slot: a wrestler back inside the ring gives up his apron
// position at his team's corner.
void CornerCleanUp(int cyc);

// Flight speed in x per tick, by agility: 0, 1 or 2.
int FlightSpeed(int cyc);

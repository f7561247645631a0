// A computer slot's way out of a blocked step: the last step of its control pass, after
// the steering, the attacks and the climb have pressed where they want to go.
#pragma once

#include "combat/ring_zones.h"

// The stuck counter (pNowhere) gains in each of a tick's ring-zone checks in which a
// walking slot gets nowhere, and loses 1 in the upkeep: 3 a tick on the spot.
constexpr int kStuckLossPerTick = 1;
constexpr int kStuckGainPerTick = kStuckGainPerCheck * kRingZoneChecksPerTick - kStuckLossPerTick;
// Stuck for a few steps: a man's box is in his way, and he steps out of it or round it.
// Stuck for longer is no business of the counter's: by the rules fifty ticks of it gave his
// target up, which is now the first way to get free, told by his stay on one spot
// (getting_free.h), the one watch of how long he gets nowhere.
constexpr int kStuckForAFewSteps = 4 * kStuckGainPerTick;

// Level with a man who faces him, with no room to step on before he turns, a computer
// wrestler waits this long for his blow (pWaited counts it), and then turns all the same.
constexpr int kWaitForHisBlow = 180;

// Slot i's presses turned into his way out, read in this order:
//   1. facing away from a man in reach who asks more of him than every man he faces (any
//      man where he faces none, one he may fight now where he faces none he may), not
//      dazed: the turn, or a step on first where the turn would carry him past a man
//      nearer in x than a step; with no room for that step, a wait for the blow of a man
//      who faces him, kWaitForHisBlow at most, and after it the turn, from as far as the
//      blocking keeps a man at his depth;
//   2. held for a few steps inside a standing man's box: the step out of it, the short
//      way his area leaves (where it leaves none, he waits for 3 from the other man);
//   3. another man held inside his own box with no way out of it, or, for a referee, a
//      man whose step into his box is taken back: he steps out of that man's way;
//   4. unless 2 or 3 took him, a man's or a lying item's box in the way of one half of
//      his step while the other half gets nowhere either: round it, on the other axis;
//   5. and then a diagonal step taken back whole: the half of it that goes;
//   6. dazed, where the stagger his presses make would not move him: he stands.
// Stuck for long, whatever he does, he gets free (getting_free.h); a slot on a route or a
// slip of that ladder takes only the first and the last here.
void WayOut(int i);

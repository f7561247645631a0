// The match's dice, drawn from the game's one seeded stream so a replay repeats them.
#pragma once

#include <functional>

// trunc(Rnd(a, b)): an integer from a to b - 1 for whole bounds.
int TruncRnd(float a, float b);

// One chance in n. Defined for every n: n <= 1 always comes up (a divisor read from a
// roster attribute of 0 or 1 must neither divide by zero nor stall).
bool OneIn(int n);

// Draws slots trunc(Rnd(1, no_plays)) until one passes `eligible`, as the game's focus
// draws do. When no slot of that range can pass, nothing is drawn and `keep` is returned,
// so a match of one wrestler, or of referees only, never hangs a tick.
int DrawSlotWhere(int keep, const std::function<bool(int)>& eligible);

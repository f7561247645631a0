// The focus draws of the computer and the referee, guarded so they always end.
#pragma once

#include <functional>

// Draws slots TruncRnd(1, no_plays) until one passes `eligible`, as the game's focus
// draws do. When no slot of that range can pass, nothing is drawn and `keep` is returned,
// so a match of one wrestler, or of referees only, never hangs a tick.
int DrawSlotWhere(int keep, const std::function<bool(int)>& eligible);

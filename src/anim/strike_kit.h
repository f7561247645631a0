// What the strikes share beyond their pose rows (stepping/pose_rows.h): the action that
// spends a strike, and the forward travel.
#pragma once

#include "state/slots.h"

// The action of a strike's last row: its victim is forgotten, ready for the next strike.
inline void ForgetVictim(int cyc) { pHurting[cyc] = 0; }

inline void TravelForward(int cyc, float perTick) { wX[cyc] += pDir[cyc] == 0 ? perTick : -perTick; }

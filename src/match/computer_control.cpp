// Computer control is not built yet: its goals, steering, attacks and referees come
// later. Until then a computer-driven slot stands still, except that an entrant walks
// to the ring and climbs in over the left-side ropes, so that the entrances finish and
// the bell can ring.
#include "match/computer_control.h"

#include "match/match_state.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {
// The left-side ropes take an entrant in when he pushes right against them from this
// band of depths (the same band the rope crossing's push zone has).
constexpr float kEntryTop = 240.0f;
constexpr float kEntryBottom = 300.0f;
}  // namespace

void ComputerControl(int i) {
    const bool entering = pOut[i] == 1 && pInside[i] == 0 && pOutTim[i] > 0 && pReady[i] == 1;
    if (!entering) return;
    if (pY[i] < kEntryTop) cDown[i] = 1;
    if (pY[i] > kEntryBottom) cUp[i] = 1;
    cRight[i] = 1;
}

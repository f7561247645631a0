// Computer control is not built yet: its goals, steering, attacks and referees come
// later. Until then a computer-driven slot stands still, except that an entrant walks
// to the ring, climbs in over the left-side ropes and walks to the spot the set-up gave
// it, so that the entrances finish and the bell can ring. A referee in the ring works
// (referee_control.h).
#include "match/computer_control.h"

#include "match/match_state.h"
#include "match/referee_control.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {
// The left-side ropes take an entrant in when he pushes right against them from this
// band of depths (inside the rope crossing's push zone).
constexpr float kEntryTop = 240.0f;
constexpr float kEntryBottom = 300.0f;

void toward(float at, float low, float high, int* less, int* more, int i) {
    if (at < low) more[i] = 1;
    if (at > high) less[i] = 1;
}
}  // namespace

void ComputerControl(int i) {
    if (pJob[i] == kJobReferee && pOut[i] == 1 && pOutTim[i] <= 0) {
        RefereeControl(i);
        return;
    }
    if (pOut[i] != 1 || pOutTim[i] <= 0 || pReady[i] != 1) return;
    if (pInside[i] == 0) {
        toward(pY[i], kEntryTop, kEntryBottom, cUp, cDown, i);
        cRight[i] = 1;
        return;
    }
    toward(wX[i], wTX1[i], wTX2[i], cLeft, cRight, i);
    toward(pY[i], pTY1[i], pTY2[i], cUp, cDown, i);
}

// What the strikes share: stages of frames by tick, the end of a strike, the forward
// travel.
#pragma once

#include <cstddef>

#include "state/anim_numbers.h"
#include "state/frame_numbers.h"
#include "state/slots.h"
#include "state/stage_rows.h"


// A stage shows its frame from its first tick on, until the next stage's first tick.
// In a spent stage the strike's victim is forgotten, ready for the next strike.
struct StrikeStage {
    int from;
    int frame;
    bool spent = false;
};

template <std::size_t N>
inline void ShowStage(int cyc, const StrikeStage (&stages)[N]) {
    const StrikeStage* shown = RowAt(stages, pAnimTim[cyc]);
    if (shown == nullptr) shown = &stages[0];
    pFrame[cyc] = shown->frame;
    if (shown->spent) pHurting[cyc] = 0;
}

inline void EndStrike(int cyc, int endTick) {
    if (pAnimTim[cyc] >= endTick) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
    }
}

inline void TravelForward(int cyc, float perTick) { wX[cyc] += pDir[cyc] == 0 ? perTick : -perTick; }

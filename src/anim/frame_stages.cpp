/*
 * Sets the slot's frame from the last stage begun by tick t, so stages must be sorted by start
 * tick.
 */
#include "anim/frame_stages.h"

#include "state/slot_figure.h"

void StageFrame(std::span<const FrameStage> stages, int t, int cyc) {
    for (const FrameStage& s : stages) {
        if (s.from > t) break;
        pFrame[cyc] = s.frame == kOwnStandFrame ? pStandFrame[cyc] : s.frame == kOwnCrouchFrame ? pCrouchFrame[cyc] : s.frame;
    }
}

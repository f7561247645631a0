/*
 * Resolves the own-pose markers of a table cell for a slot and applies a stage table's row for a
 * tick to pFrame.
 */
#include "state/frame_stages.h"

#include "state/slot_figure.h"
#include "state/stage_rows.h"

int OwnFrame(int cyc, int frame) {
    if (frame == kOwnStandFrame) return pStandFrame[cyc];
    if (frame == kOwnCrouchFrame) return pCrouchFrame[cyc];
    return frame;
}

void StageFrame(std::span<const FrameStage> stages, int t, int cyc) {
    if (const FrameStage* s = RowAt(stages, t)) pFrame[cyc] = OwnFrame(cyc, s->frame);
}

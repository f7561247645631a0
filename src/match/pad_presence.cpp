/*
 * pPadParked is shared state. KeepPadSlotsDriven parks and restores pad slots each tick,
 * MoveParkedPad carries a parked pad across a tag, and GiveBackParkedPads restores everything once
 * the match ends.
 */
#include "match/pad_presence.h"

#include "platform/input.h"
#include "state/match_settings.h"
#include "state/slot_figure.h"

int pPadParked[kSlotEntries];

void KeepPadSlotsDriven() {
    const bool padThere = plat::joyCount() > 0;
    for (int s = 1; s <= no_plays; ++s) {
        // Only a control exactly equal to kPadControl is parked, so a slot on keyboard and pad
        // together keeps running.
        if (!padThere && pControl[s] == kPadControl) {
            pPadParked[s] = pControl[s];
            pControl[s] = 0;
        } else if (padThere && pPadParked[s] != 0) {
            pControl[s] = pPadParked[s];
            pPadParked[s] = 0;
        }
    }
}

void ClearParkedPads() {
    for (int& parked : pPadParked) parked = 0;
}

void GiveBackParkedPads() {
    for (int s = 0; s < kSlotEntries; ++s) {
        if (pPadParked[s] != 0) pControl[s] = pPadParked[s];
        pPadParked[s] = 0;
    }
}

void MoveParkedPad(int from, int to) {
    // The parked pad moves only to a slot with no control and no parked pad, so it never
    // overwrites one.
    if (pPadParked[from] == 0 || pPadParked[to] != 0 || pControl[to] != 0) return;
    pPadParked[to] = pPadParked[from];
    pPadParked[from] = 0;
}

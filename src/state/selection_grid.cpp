#include "state/selection_grid.h"

int slotX[kGridEntries], slotY[kGridEntries], slotChar[kGridEntries], charSelected[kGridEntries];
int no_slots = 0;
int keysSelected = 0, padSelected = 0;

void FillSelectionGrid() {
    for (int n = 0; n < kGridEntries; ++n) slotX[n] = slotY[n] = slotChar[n] = charSelected[n] = 0;
    for (int n = 1; n < kGridBoxes; ++n) {
        slotX[n] = 82 + 70 * ((n - 1) % 9);
        slotY[n] = 234 + 40 * ((n - 1) / 9);
    }
    // The last box sits at the right end of the seventh row rather than opening an eighth.
    slotX[kGridBoxes] = 712;
    slotY[kGridBoxes] = 474;
    no_slots = 0;
}

#include "state/explosions.h"

#include "state/stage_rows.h"

int exState[no_explodes + 1], exTim[no_explodes + 1], exZ[no_explodes + 1], exFrame[no_explodes + 1];
float exX[no_explodes + 1], exY[no_explodes + 1];
int exSlot = 0;

void CreateExplosionSlots() {
    for (int k = 0; k <= no_explodes; ++k) {
        exState[k] = exTim[k] = exZ[k] = exFrame[k] = 0;
        exX[k] = exY[k] = 0.0f;
    }
}

int TakeExplosionSlot() {
    ++exSlot;
    // A cursor outside the ring (never set up) starts again at slot 1 too.
    if (exSlot > no_explodes || exSlot < 1) exSlot = 1;
    return exSlot;
}

int ExplosionCell(int ticksLeft) {
    struct Band {
        int from;   // ticks left from this up to the next band show the cell
        int cell;
    };
    static constexpr Band kBands[] = {{11, 1}, {21, 2}, {51, 1}, {61, 0}};
    const Band* b = RowAt(kBands, ticksLeft);
    return b ? b->cell : 0;
}

#include "state/explosions.h"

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
        int from;   // ticks left at or above this show the cell
        int cell;
    };
    static constexpr Band kBands[] = {{61, 0}, {51, 1}, {21, 2}, {11, 1}};
    for (const Band& b : kBands)
        if (ticksLeft >= b.from) return b.cell;
    return 0;
}

#include "moves/move_start.h"

#include "state/anim_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"

namespace {

// The hold timer: a fresher victim is held for less time.
constexpr int kWrenchBase = 250, kWrenchScale = 4;

// The snapshot a card poses the slot from: its own x and facing, the attacker's depth
// and layer.
void snapshot(int slot, int a) {
    pAnimTim[slot] = 0;
    pInitX[slot] = wX[slot];
    pInitY[slot] = pY[a];
    pInitZ[slot] = pZ[a];
    pInitDir[slot] = pDir[slot];
}

}  // namespace

void StartMove(int a, int m) {
    const int v = pGrappling[a];
    snapshot(a, a);
    pAnim[a] = m;
    if (v > 0) {
        snapshot(v, a);
        pAnim[v] = kAnimHeld;
        pWrenchTim[a] = (kWrenchBase - pHealth[v]) * kWrenchScale;
    }
}

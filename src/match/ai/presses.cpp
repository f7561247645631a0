/*
 * Each arrow maps to a slot's press flag and hold-off timer; a press sets its own timer to
 * kHysteresisTicks, and a later press of the opposite arrow stands only once that timer is 0.
 */
#include "match/ai/presses.h"

#include <initializer_list>

#include "state/slot_control.h"

namespace {

// The flag and the hold-off timer of each arrow, in the order of Arrow.
struct Flags {
    int *flag, *timer;
};
// Indexed by the Arrow value in of(), so the order must match the enum's.
const Flags kFlags[] = {{cLeft, cLeftTim}, {cRight, cRightTim}, {cUp, cUpTim}, {cDown, cDownTim}};

const Flags& of(Arrow a) { return kFlags[static_cast<int>(a)]; }

}  // namespace

Arrow Opposite(Arrow a) {
    switch (a) {
    case Arrow::Left: return Arrow::Right;
    case Arrow::Right: return Arrow::Left;
    case Arrow::Up: return Arrow::Down;
    case Arrow::Down: break;
    }
    return Arrow::Up;
}

void Press(int i, Arrow a) {
    of(a).flag[i] = 1;
    of(a).timer[i] = kHysteresisTicks;
}

void PressAnyway(int i, Arrow a) {
    of(Opposite(a)).flag[i] = 0;
    of(Opposite(a)).timer[i] = 0;
    Press(i, a);
}

// Clears both flags of the pair but leaves the timers running, so the hold-off still applies.
void Release(int i, Arrow a) { of(a).flag[i] = of(Opposite(a)).flag[i] = 0; }

bool PressStands(int i, Arrow a) { return of(a).flag[i] == 1 && of(Opposite(a)).timer[i] == 0; }

void HoldOffTurns(int i) {
    for (Arrow a : {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right})
        if (of(a).flag[i] == 1 && of(Opposite(a)).timer[i] > 0) of(a).flag[i] = 0;
}

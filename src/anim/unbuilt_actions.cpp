/*
 * Hands the slot straight back standing, on tick zero and ready to act.
 */
#include "anim/unbuilt_actions.h"

#include "anim/anim_numbers.h"
#include "state/slot_figure.h"
#include "state/slots.h"

void UnbuiltAction(int cyc) {
    pAnim[cyc] = kAnimStanding;
    pAnimTim[cyc] = 0;
    pReady[cyc] = 1;
}

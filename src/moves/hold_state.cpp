/*
 * This is the one definition of wrencher, which HoldUpkeep sets every tick.
 */
#include "moves/hold_state.h"

int wrencher = 0;

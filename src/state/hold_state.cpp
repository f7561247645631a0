/*
 * Defines the wrench-cycle length the holds' upkeep and scripts share.
 */
#include "state/hold_state.h"


int wrencher = 0;

/*
 * Defines the career globals, starting in exhibition play on slot 1.
 */
#include "career/career_state.h"

int game = 0;
int playslot = 1;
int destiny = 0;
int expert = 0;
int finalStarted = 0;

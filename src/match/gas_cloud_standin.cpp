// Stand-in until the match loop lands: it owns the gas cloud's placement.
#include "match/arena_drawing.h"

int gasJitterX = 0, gasY = 240;

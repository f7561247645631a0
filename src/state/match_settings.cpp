#include "state/match_settings.h"

int matchtype = 1;
int rules = 1;
int pins = 1, subs = 1, kos = 0, injs = 0, bleeds = 0;
int optChamps = 1;
int teams = 0;

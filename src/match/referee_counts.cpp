// Referee counts are not built yet: a referee's pin press starts nothing.
#include "match/referee_counts.h"

void RefereeChecks(int) {}

// Disqualifications are not built yet: a weapon blow is never seen by a referee.
#include "match/match_end_rules.h"

void DQ(int, int) {}

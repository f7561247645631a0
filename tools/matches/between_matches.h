// What one all-computer match leaves behind for the next that a program playing many of
// them (the soak, the referee's ledger) does not draw afresh: the roster's popularity,
// which every result moves and saves (and the next set-up loads again), the arena's prop
// choices, which the deathmatch sets, and the team set-up's sides. Each match starts from
// what the program started with, so a seed plays the same match wherever it comes in a run.
#pragma once

#include "state/roster.h"

struct BetweenMatches {
    int pop[kRosterSize];
    int items, weapons, first1, first2, size1, size2;
    void keep();            // as the program started
    void restore() const;   // back to it before the next match
};

/*
 * Zeroes every entry of the nine per-team tables at start-up in a single loop over the arrays, so
 * each team begins with nothing set.
 */
#include "state/teams.h"

#include <initializer_list>

int tmGuys[kTeamEntries], tmLegal[kTeamEntries], tmFallsFor[kTeamEntries], tmFallsAgainst[kTeamEntries],
    tmPos1[kTeamEntries], tmPos2[kTeamEntries], tmPos3[kTeamEntries], tmPos4[kTeamEntries],
    tmEnemy[kTeamEntries];

void CreateTeamArrays() {
    for (int* a : {tmGuys, tmLegal, tmFallsFor, tmFallsAgainst, tmPos1, tmPos2, tmPos3, tmPos4, tmEnemy})
        for (int t = 0; t < kTeamEntries; ++t) a[t] = 0;
}

// What each team has, indexed by team number: 1 and 2 in team matches, otherwise each
// slot is its own team and its slot number indexes these arrays.
#pragma once

#include "state/slot_count.h"

constexpr int kTeamEntries = kSlotEntries;

extern int tmGuys[kTeamEntries];          // wrestlers on the team (tag matches)
extern int tmLegal[kTeamEntries];         // its legal man (tag matches)
extern int tmFallsFor[kTeamEntries];
extern int tmFallsAgainst[kTeamEntries];
extern int tmPos1[kTeamEntries];          // slot on apron position 1..4 of its corner, 0 free
extern int tmPos2[kTeamEntries];
extern int tmPos3[kTeamEntries];
extern int tmPos4[kTeamEntries];
extern int tmEnemy[kTeamEntries];         // the opposing team (tag matches)

// Start-up: all zero.
void CreateTeamArrays();

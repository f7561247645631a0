// The move catalogue: the display name of every move id, and the four slot tables that
// turn the slot numbers a roster move set stores into move ids. A move id is the
// animation number of the move; 0 means no move.
#pragma once

#include <string>

extern std::string movName[601];   // by move id; empty for ids without a name

extern int movNorm[201];      // grapple moves of the lock-up, slots 1..no_moves
extern int movSpecial[101];   // special moves, slots 1..no_specials
extern int movHead[31];       // ground moves at the head, slots 1..no_subshead
extern int movLegs[31];       // ground moves at the legs, slots 1..no_subslegs

constexpr int no_moves = 57;
constexpr int no_specials = 58;
constexpr int no_subshead = 20;
constexpr int no_subslegs = 14;

// The move id of a slot number; a number outside the table gives 0, no move.
int NormMove(int slot);
int SpecialMove(int slot);
int HeadMove(int slot);
int LegsMove(int slot);

// Start-up: the names and the slot tables.
void FillMoveCatalogue();

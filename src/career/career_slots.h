// The career slots as the career screens find them after data.dat has been read, and the
// way from a won final to the end credits.
#pragma once

#include <string>

// A slot whose stored wrestler, round or route the game cannot use (a wrestler beyond
// the roster, a round outside 0..48, a route other than 0 or 1) opens as an empty slot
// and says so on standard error, naming the file. Memory only: the file keeps what it
// holds until the next save.
void EmptyUnusableCareerSlots(const std::string& file);

// Empties slot s in memory: no wrestler, round 1.
void EmptyCareerSlot(int s);

// True, once, when the match just left has won the career final: the browser started
// round 48 and the match has set the slot back to round 1.
bool CareerFinalJustWon();

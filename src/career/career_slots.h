// The way from a won final to the end credits.
#pragma once

// True, once, when the match just left has won the career final: the browser started
// round 48 and the match has set the slot back to round 1.
bool CareerFinalJustWon();

// Screen 18 as the dispatcher runs it: the end credits after a won final, else Ending.
void ExitScreen();

// The way from a won final to the end credits.
#pragma once

// True, once, when the match just left has won the career final: the browser started
// round 48 and the match has set the slot back to round 1.
bool CareerFinalJustWon();

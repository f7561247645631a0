// The settings of an all-computer match of one row of the match set-up's list, as the
// set-up screens leave them, with the first wrestlers and referees of the roster and no
// entrances unless asked: what the watch program plays, and the tests with it.
#pragma once

// wrestlers 0 keeps the row's own number.
void ChooseComputerMatch(int row, int wrestlers, bool entrances = false);

// The battle royal's row of the list.
constexpr int kBattleRoyalRow = 11;

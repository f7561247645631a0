// Leaving the match: the menus' display back, the career round settled, every
// participant's result in the roster and its files, the match's sounds and pictures
// let go, the next screen chosen and the menu music back.
#pragma once

void LeaveMatch();

// The parts of it that the tests look at one by one.
void SettleCareerRound();    // won, route, stage; a lost round 37 crowns character 3
void RecordRosterResults();  // popularity, wins, losses, draws, in the roster
void ChooseNextScreen();     // title menu, tournament, career menu or the exit screen
// Every participant's file and data.dat, landed as one set; false when not all were.
bool SaveMatchResults();

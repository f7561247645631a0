// Which road the player is on and where in the career. The career slots' progress itself
// (stage, route, score, player) is kept in data.dat: state/progress.h.
#pragma once

extern int game;       // 0 exhibition, 1 career
extern int playslot;   // the career slot in use, 1..3
extern int destiny;    // the current round's scripted outcome: -1 lost, 0 the result decides, 1 won
extern int expert;     // career expert mode, toggled on the tournament browser; never saved
extern int finalStarted; // 1 from the moment the browser starts the final until its result is seen

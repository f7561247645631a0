// Match-end rules: whether the match is over and who won, disqualifications and the
// referees' watch marks they rest on, and the tag-team calls (legal man, control
// hand-over, letting partners into the ring).
#pragma once

// The rules step of slot i, every tick while the match runs: the time limit, then the
// falls, eliminations and leader of the match type.
void MatchEndRules(int i);
// Ends the match with slot cyc as the winner (0 = nobody): theme, crowd, titles.
void WinMatch(int cyc);
// A weapon attack by offender landed on victim: with weapons illegal and both inside the
// ring, a referee watching the offender disqualifies him on the spot.
void DQ(int offender, int victim);
// Referee r's watch marks: every slot in front of a standing referee inside the ring is
// watched by him. Each referee clears all marks first, so the last one's marks stand.
void WatchMarks(int r);
// The team's highest-numbered wrestler still in becomes its legal man.
void LegalMan(int team);
// Hands slot from's human controller (and the camera) to the computer-driven slot to.
void SwapControls(int from, int to);
// Every play slot may act out of turn for the given ticks (tag partners breaking up a
// pin or a hold, or coming in while both legal men are outside).
void ComeIn(int ticks);

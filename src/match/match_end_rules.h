// Match-end rules: whether the match is over and who won, and the tag-team calls (legal
// man, control hand-over); the calls a blow can set off are combat/referee_calls.h.
#pragma once


// The rules step of slot i, every tick while the match runs: the time limit, then the
// falls, eliminations and leader of the match type.
void MatchEndRules(int i);
// Ends the match with slot cyc as the winner (0 = nobody): theme, crowd, titles.
void WinMatch(int cyc);
// The team's highest-numbered wrestler still in becomes its legal man.
void LegalMan(int team);
// Hands slot from's human controller (and the camera) to the computer-driven slot to.
void SwapControls(int from, int to);

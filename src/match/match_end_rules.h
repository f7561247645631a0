// Match-end rules: whether the match is over and who won, and the tag-team call that
// lets partners into the ring.
#pragma once

// The rules step of slot i, every tick while the match runs.
void MatchEndRules(int i);
// Every play slot may act out of turn for the given ticks (tag partners breaking up a
// pin or a hold, or coming in while both legal men are outside).
void ComeIn(int ticks);
// The disqualification check after the offender's weapon landed on the victim.
void DQ(int offender, int victim);

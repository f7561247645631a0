// The referee's calls that a blow or a pin can set off while it runs: the
// disqualification on the spot, the watch marks it rests on, partners let in to break
// something up, and who may be counted at all.
#pragma once


// The referee's decision: its tick at which the fall is scored; DQ starts the decision
// one before it.
constexpr int kDecisionScores = 27;

// Whether a fall counts where slot v is (anywhere, or only inside the ring).
bool FallCountsAt(int v);
// Two slots on one side: the same team number, which without teams is each wrestler's own
// and a manager's his client's; a referee's none (0) in a team match is no side.
bool SameSide(int a, int b);
// Slot s is its team's legal man (always true for slot 0 against team 0's empty entry).
bool IsLegalMan(int s);
// Who may fight whom: the one home every rule that asks it reads.
// Slot v is an opponent of slot s: a wrestler still in the match, not on s's side.
bool OpponentOf(int s, int v);
// The same, or before the bell, while nobody takes part yet, one to be: a wrestler not on
// s's side who is not out of the match.
bool OpponentNotOut(int s, int v);
// Slot s is a wrestler still in the match who may fight now: in a tag match only the
// legal men fight.
bool InTheFight(int s);
// Slots a and b are opponents who may fight each other now.
bool MayFightNow(int a, int b);

// A weapon attack by offender landed on victim: with weapons illegal and both inside the
// ring, a referee watching the offender disqualifies him on the spot.
void DQ(int offender, int victim);
// Whom the fall of that disqualification goes to: the man struck, or, when the blow
// landed on a referee (never a match's winner), the man the offender was fighting, else
// the opponent nearest to him still in the match; 0 when there is none.
int FouledSide(int offender, int victim);
// Referee r's watch marks: every slot in front of a standing referee inside the ring is
// watched by him. Each referee clears all marks first, so the last one's marks stand.
void WatchMarks(int r);
// Every play slot may act out of turn for the given ticks (tag partners breaking up a
// pin or a hold, or coming in while both legal men are outside).
void ComeIn(int ticks);

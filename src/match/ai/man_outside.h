// A player's man out of the ring.
// README, Known limits: 'A player's man who stays out of the ring on his feet for a few
// seconds is gone for by the nearest computer man who may fight him, who keeps to him out
// there whoever else stands in his reach (where falls count only in the ring, while he
// stays out there on his feet).'
// Where falls count only in the ring the computer keeps its own fight in there
// (computer_control.cpp), but in every match a player who stays outside is gone out to:
// the wait is his, counted from his own time out there on his feet, and the computer man
// who goes to him is the nearest who may fight him, who keeps to him there.
// README, Known limits: '... a player's man who lies out there, or gets in (his steps
// taking him nearer a way into the ring, or over the ropes), he lets come back in,
// striking him no more outside and going back in himself to wait at the ropes ...' Kept
// to out there, where no fall ends the match, a player beaten down on the floor was taken
// again each time he rose: in 21 of 300 Best of Threes of the ledger's --player-out
// left-back one who made for the ring stood in it over a minute later, 7 of them never.
#pragma once

// How long a player's man stands outside before the computer goes out after him: until
// then, where falls count only in the ring, it waits at the ropes.
constexpr int kWaitAtTheRopes = 180;
// How long a player's man outside is still getting in after a step of his last took him
// nearer a way into the ring: a turn, a stop. The let-back holds this long once taken.
constexpr int kGettingInLasts = 30;
// How long the computer's choice to go out to a player's man holds once taken, whether he
// makes for the ring meanwhile or not: long enough to cross the ropes and walk out to him
// at the far end of a side floor.
constexpr int kGoingOutHolds = 600;

// Once a tick for every slot, at the start of his turn: for a player's man out of the
// ring in the running match, the ticks he has stood out there on his feet since he was
// last in it, counted up to the wait at the ropes; whether his step took him nearer a way
// in; and how long ago the computer chose to go out to him. His time out there stands
// while he lies where a fall counts out there too, and starts again where falls count
// only in the ring; it stands while he is let back in.
void TimeOutside(int s);
// Where falls count only in the ring, f is a player's man out of the ring whom the
// computer lets come back in: he lies there, or crosses the ropes on the way in, or gets
// in (a step of his took him nearer a way into the ring, or pushed through the ropes
// there, kGettingInLasts ago at most) and the computer's choice to go out to him does not
// hold. Nobody goes out to him or keeps to him out there, nor attacks him there
// (computer_attacks.h, TakesOn), and his wait does not run.
bool LetBackIn(int f);
// Computer wrestler i goes out to man f: f is a player's man who has stood outside for
// the wait, and i may fight him now (in a tag match, i is the other side's legal man).
bool FollowsHimOut(int i, int f);
// The player's man outside whom computer wrestler i goes for now, or 0: one he follows
// out, to whom he is the nearest computer man on his feet who may fight him and has not
// just given a chase up.
int SoughtOutside(int i);
// The player's man outside to whom computer wrestler i keeps, or 0: the man he goes for,
// once he follows him out. He turns to him and attacks him alone, whoever else stands in
// his reach (computer_attacks.h, TakesOn).
int KeptToOutside(int i);

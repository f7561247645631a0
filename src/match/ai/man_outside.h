// A player's man out of the ring.
// README, Known limits: 'A player's man who stays out of the ring on his feet for a few
// seconds is gone for by the nearest computer man who may fight him, who keeps to him out
// there whoever else stands in his reach (where falls count only in the ring, while he
// stays out there on his feet).'
// Where falls count only in the ring the computer keeps its own fight in there
// (computer_control.cpp), but in every match a player who stays outside is gone out to:
// the wait is his, counted from his own time out there on his feet, and the computer man
// who goes to him is the nearest who may fight him, who keeps to him there.
// README, Known limits: '... a player's man who lies out there, or makes for the ring, he
// lets come back in, striking him no more outside and going back in himself to wait at
// the ropes.' Kept to out there, where no fall ends the match, a player beaten down on the
// floor was taken again each time he rose: in 21 of 300 Best of Threes of the ledger's
// --player-out left-back one who made for the ring stood in it over a minute later, 7
// of them never.
#pragma once

// How long a player's man stands outside before the computer goes out after him: until
// then, where falls count only in the ring, it waits at the ropes.
constexpr int kWaitAtTheRopes = 180;

// Once a tick for every slot: the ticks a player's man has stood out of the ring on his
// feet in the running match since he was last in it, counted up to the wait at the
// ropes. They stand while he lies out there where a fall counts out there too, and start
// again where falls count only in the ring; they stand while he makes for the ring.
void TimeOutside(int s);
// Where falls count only in the ring, f is a player's man out of the ring whom the
// computer lets come back in: he lies there, or makes for the ring (an arrow held that
// takes him nearer it, or the ropes crossed on the way in). Nobody goes out to him or
// keeps to him out there, nor attacks him there (computer_attacks.h, TakesOn), and his
// wait does not run.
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

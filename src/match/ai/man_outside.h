// A player's man out of the ring.
// README, Known limits: 'A player's man who stays out of the ring on his feet for a few
// seconds is gone for by the nearest computer man who may fight him, who keeps to him out
// there whoever else stands in his reach.'
// Where falls count only in the ring the computer keeps its own fight in there
// (computer_control.cpp), but in every match a player who stays outside is gone out to:
// the wait is his, counted from his own time out there on his feet, and the computer man
// who goes to him is the nearest who may fight him, who keeps to him there.
#pragma once

// How long a player's man stands outside before the computer goes out after him: until
// then, where falls count only in the ring, it waits at the ropes.
constexpr int kWaitAtTheRopes = 180;

// Once a tick for every slot: the ticks a player's man has stood out of the ring on his
// feet in the running match since he was last in it, counted up to the wait at the
// ropes. They stand while he lies out there.
void TimeOutside(int s);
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

// A player's man out of the ring. Where falls count only in the ring the computer keeps
// its own fight in there (computer_control.cpp), but in every match a player who stays
// outside is gone out to: the wait is his, counted from his own time out there, and the
// computer man who goes to him is the nearest who may fight him, who keeps to him there.
#pragma once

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

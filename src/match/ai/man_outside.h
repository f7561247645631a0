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
// taking him nearer a way into the ring, his push further through the ropes, or over
// them), he lets come back in, striking him no more outside and going back in himself to
// wait at the ropes ...' Kept to out there, where no fall ends the match, a player
// beaten down on the floor was taken again each time he rose: in 21 of 300 Best of
// Threes of the ledger's --player-out left-back one who made for the ring stood in it
// over a minute later, 7 of them never.
#pragma once

// How long a player's man stands outside before the computer goes out after him: until
// then, where falls count only in the ring, it waits at the ropes.
constexpr int kWaitAtTheRopes = 180;
// How long a player's man outside is still getting in after a step of his last took him
// nearer a way into the ring: a turn, a stop. The let-back holds this long once taken.
constexpr int kGettingInLasts = 30;
// How long a player's man outside may be let back in, all told, from the first time he
// is, whatever he does meanwhile; after that he is gone out to until he is in or lies.
// The slowest man on his feet (half a pixel a tick: badly injured, or weak and of the
// least agility) walks from the front floor's far end to the front ropes in 1,200 ticks,
// and pushes through them in half a second more.
constexpr int kLetBackAtMost = 1500;
// How long a man who has crossed the ropes into the ring stands in it before he is in:
// a player's man who climbs in and straight out again is still the man outside, his wait
// and his let-back running on. Pushing out through the ropes again takes half a second.
constexpr int kBackInAMoment = 60;
// How long the computer's choice to go out to a player's man holds once taken, whether he
// makes for the ring meanwhile or not: long enough to cross the ropes and walk out to him
// at the far end of a side floor.
constexpr int kGoingOutHolds = 600;

// Once a tick for every slot, at the start of his turn: for a player's man out of the
// ring in the running match, the ticks he has stood out there on his feet since he was
// last in it, counted up to the wait at the ropes; whether his step took him nearer a way
// in, or his push further through the ropes; how long ago he was first let back in; how
// long he has been back in the ring; and how long ago the computer chose to go out to
// him. His time out there stands while he lies where a fall counts out there too, and
// starts again where falls count only in the ring, as does his let-back's while; it
// stands while he is let back in, and while he is back in the ring for less than
// kBackInAMoment, where falls count only in it.
void TimeOutside(int s);
// Where falls count only in the ring, f is a player's man out of the ring whom the
// computer lets come back in: he lies there, or crosses the ropes on the way in, or gets
// in (a step of his took him nearer a way into the ring than he had come since he was let
// back in, or his push through the ropes there got further than it had since he stood
// out there, kGettingInLasts ago at most), he was first let back in kLetBackAtMost ago at
// most, and the computer's choice to go out to him does not hold. Nobody goes out to him
// or keeps to him out there, nor attacks him there (computer_attacks.h, TakesOn), and his
// wait does not run.
bool LetBackIn(int f);
// Computer wrestler i goes out to man f: f is a player's man who has stood outside for
// the wait, or was first let back in kLetBackAtMost ago and is not in, whom the computer
// does not let come back in now, and i may fight him now (in a tag match, i is the other
// side's legal man). He goes for him in the ring too, where f is back for less than a
// moment.
bool FollowsHimOut(int i, int f);
// Computer wrestler i, out of the ring, waits out there where he stands: the player's man
// he goes for, whose wait is over, crosses the ropes into the ring or is back in it for
// less than kBackInAMoment, and i may fight him now.
bool WaitsOutThere(int i);
// The player's man outside whom computer wrestler i goes for now, or 0: one he follows
// out, to whom he is the nearest computer man on his feet who may fight him and has not
// just given a chase up.
int SoughtOutside(int i);
// The player's man outside to whom computer wrestler i keeps, or 0: the man he goes for,
// once he follows him out. He turns to him and attacks him alone, whoever else stands in
// his reach (computer_attacks.h, TakesOn).
int KeptToOutside(int i);

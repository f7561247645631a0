// The grapple's own states, before any move: the held guard (99), the grab attempt (70),
// the lock-up of the grabber (71) and of the grabbed wrestler (72), and the break-off
// (80). The lock-up is where the counter roll and the choice of a move happen.
#pragma once

void HeldGuard(int cyc);
void GrabAttempt(int cyc);
void LockUp(int cyc);
void LockedUp(int cyc);
void BreakOff(int cyc);

// The odds n of the counter roll in a's lock-up with v: one chance in n per tick.
int CounterOdds(int a, int v);

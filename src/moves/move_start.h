// The start of a grapple move chosen in the lock-up: the snapshot from which the move's
// card poses both wrestlers.
#pragma once

// Attacker a, holding pGrappling(a), starts move m: both counters 0, the victim held
// (99), both snapshots taken (the victim's on the attacker's depth and layer) and the
// hold timer set from the victim's health. Ready flags are left as they are.
void StartMove(int a, int m);

// The computer's way out of another man's box and round him. Slots dropped on top of one
// another (by a crossing, a landing, a get-up) may step apart but not further into each
// other, and a slot beside a standing man may not step into him, so a computer slot whose
// way to its target leads through a man would walk on the spot for good: beside an idle
// referee in a corner, say, where every way into the ring leads through the referee, or
// behind the referee who stands over his man on the floor.
#pragma once

// Once slot i has got nowhere for a few steps inside a standing slot's box, his presses
// become one step out of that box the short way his area leaves open; from outside it
// the blocking lets him slide along the man towards his target. Where his area leaves
// no way out (he stands in a corner of the ring, the other man between him and the rest
// of it), the other man, when he is the computer's, steps out of his way instead. A
// computer wrestler who gets nowhere beside a standing man, not his own, or a lying item
// that is in his way on one axis, steps round it on the other; one whose diagonal step is
// taken back whole takes the half of it that goes.
void StepOutOrRound(int i);

// The computer's way out of another man's box. Slots dropped on top of one another (by a
// crossing, a landing, a get-up) may step apart but not further into each other, so a
// computer slot whose way to its target leads through the middle of the man he stands in
// would walk on the spot for good: beside an idle referee in a corner, say, where every
// way into the ring leads through the referee.
#pragma once

// Once slot i has got nowhere for a few steps inside a standing slot's box, his presses
// become one step out of that box the short way his area leaves open; from outside it
// the blocking lets him slide along the man towards his target. Where his area leaves
// no way out (he stands in a corner of the ring, the other man between him and the rest
// of it), the other man, when he is the computer's, steps out of his way instead.
void StepOutOfOverlap(int i);

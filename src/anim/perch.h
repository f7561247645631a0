// On top of a corner post: the wrestler turns, climbs back down, or leaves in one of the
// flights from the top. A computer-driven wrestler rolls for his choice every tick.
#pragma once

// The perch, 350.
void Perch(int cyc);

// The depth line a flight from the perch ends on: further out for an agile wrestler, and
// further when he jumps away from the ring than into it.
int TakeOffLine(int cyc);

// Computer control: what a computer-driven slot holds in its twelve control flags.
#pragma once

// Fills the flags of slot i (pControl 0); the match loop has cleared them.
void ComputerControl(int i);

// Where falls count only in the ring, how long a computer wrestler waits at the ropes for
// a player's man who stands outside before he goes out after him.
constexpr int kWaitAtTheRopes = 180;

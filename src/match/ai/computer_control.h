// Computer control: what a computer-driven slot holds in its twelve control flags.
#pragma once

// Fills the flags of slot i (pControl 0); the match loop has cleared them.
void ComputerControl(int i);

// Where falls count only in the ring, how long a player's man stands outside before the
// computer goes out after him (man_outside.h): until then it waits at the ropes.
constexpr int kWaitAtTheRopes = 180;

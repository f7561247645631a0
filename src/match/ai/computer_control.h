// Computer control: what a computer-driven slot holds in its twelve control flags.
#pragma once

// A computer slot whose stuck counter passes this goes round whatever stops him.
constexpr int kStuckLimit = 150;

// Fills the flags of slot i (pControl 0); the match loop has cleared them.
void ComputerControl(int i);

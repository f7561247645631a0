// Computer control: what a computer-driven slot holds in its twelve control flags.
#pragma once

// Fills the flags of slot i (pControl 0); the match loop has cleared them.
void ComputerControl(int i);

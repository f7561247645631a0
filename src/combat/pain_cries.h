// A wrestler's cries of pain: the female series for the female heads of the ring attire,
// the male series for everyone else.
#pragma once

// Pain cry n (1..4) of slot cyc.
void PainCry(int cyc, int n);
// Pain cry n with one chance in 2 (one draw per call).
void PainCryHalfTheTime(int cyc, int n);

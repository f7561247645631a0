// The landing impacts are not built yet: a body comes down on the mat and nothing under
// it breaks.
#include "match/landing_impacts.h"

void Smash(int) {}

void MoveSmash(int, int) {}

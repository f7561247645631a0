// Condition is not built yet: health, stun points, gaits and heat stay as the set-up
// left them.
#include "match/condition.h"

void Condition(int) {}

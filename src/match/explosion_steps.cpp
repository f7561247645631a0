// Explosions are not built yet: nothing starts one, and the set-up clears the slots.
#include "match/explosion_steps.h"

void UpdateExplosions() {}

// Timed arena events are not built yet: no blast, warzone or gas.
#include "match/timed_events.h"

void TimedArenaEvents() {}

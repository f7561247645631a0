// The head-up display, once per drawn frame over the arena: clock, warnings, counters,
// banner lines; it runs the match-over panel in its pass.
#pragma once

void HeadUpDisplay();

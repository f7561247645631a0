// The head-up display, once per drawn frame over the arena: clock, warnings, counters,
// banner lines; it runs the match-over panel in its pass.
#pragma once

#include <vector>

#include "match/draw/label_layout.h"

void HeadUpDisplay();

// Where the clock, the warnings and the counters of the running match stand this frame,
// with their dark plates: what the labels over the wrestlers keep clear of.
std::vector<LabelBox> HeadUpDisplayBoxes();

// The crowd pictures swap between their two cells as the arena is drawn: one step per
// drawing layer, 601 steps a frame, so the pace follows the drawing, not the ticks.
#pragma once

// One step of the crowd's counters sx and nx (match_state.h).
void CrowdStep();

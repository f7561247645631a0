// Action starts: a ready slot's control flags turned into walking or an action.
#pragma once

// For a ready slot i: the gates, the walking step, the action starts and Climbing.
void ActionStarts(int i);

// Whether a pin may start on slot v: a wrestler lying on the mat in nobody's grapple. A man
// already pinned, or held on the mat, is the holder's to finish.
bool PinMayStartOn(int v);

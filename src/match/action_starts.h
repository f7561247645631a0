// Action starts: a ready slot's control flags turned into walking or an action.
#pragma once

// For a ready slot i: the gates, the walking step, the action starts and Climbing.
void ActionStarts(int i);

// Condition: a slot's recovery, stun, daze, gaits, falls, breathing, heat and special
// state, once per tick before its animation step.
#pragma once

void Condition(int i);

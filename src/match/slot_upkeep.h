// Slot upkeep and entrances: the first step of every slot's pass. The slot's position
// before it moves, the freeze guard, its counters, the entrance out-timer, the walk out
// of the entrants one at a time, interferers and managers.
#pragma once

void SlotUpkeep(int i);

// The freeze guard resets a slot to standing once its frame has been the same this long.
constexpr int kFreezeLimit = 2000;   // the guard's counter grows by 2 per unchanged tick
constexpr int kBackstageOutTime = 500;
constexpr int kThemeStopOutTime = 100;

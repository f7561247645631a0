// The frame timer and the millisecond clock. In headless mode the clock is virtual: each
// wait advances it by exactly one tick and returns at once, and the millisecond clock is
// derived from the tick count.
#pragma once

#include <cstdint>

namespace plat {

void createTimer(int hz);
// Waits until at least one tick has passed since the previous call (pumping events
// meanwhile) and returns the number of ticks that passed. After a stall the count is
// capped at a few ticks, so a stall never fast-forwards a match.
int waitTimer();
constexpr int kMaxTicksPerWait = 4;
// Ticks handed out by waitTimer() since start (the headless script's clock).
std::int64_t tickCount();
std::uint32_t millisecs();

}  // namespace plat

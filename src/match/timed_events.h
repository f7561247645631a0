// The ring blast, the warzone that follows it and the gas release, by the minute of the
// match clock. Run at the end of every tick, paused or not: the warzone goes on while
// paused and after the bell, until the match screen is left.
#pragma once

void TimedArenaEvents();

// The ring blast, the warzone and the gas release, tested once per drawn frame.
#pragma once

void TimedArenaEvents();

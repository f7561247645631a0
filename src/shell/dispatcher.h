// The screen dispatcher: passes over the screen numbers until `screen` is 0.
#pragma once

#include <array>

using ScreenRoutine = void (*)();
// Index = screen number 1..18; entry 0 is unused. The game's own is app/screen_table.h.
using ScreenTable = std::array<ScreenRoutine, 19>;

// Left Alt and X held together: the way out that ends the program without the exit
// screen. Tested only between passes.
bool EndKeysHeld();

// One pass: screens 1 to 18 in order, each run if `screen` names it at that moment (so a
// screen that leaves for a higher number runs later in the same pass); then, if the end
// keys are held, `screen` becomes 0.
void DispatcherPass(const ScreenTable& screens, bool (*endKeys)());

// Passes until `screen` is 0.
void RunDispatcher(const ScreenTable& screens, bool (*endKeys)() = EndKeysHeld);

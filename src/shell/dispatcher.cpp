/*
 * Runs the screen routines by number, pass after pass, until `screen` is 0; the end keys are
 * tested once after each pass.
 */
#include "shell/dispatcher.h"

#include "shell/game.h"
#include "state/key_codes.h"
#include "shell/keys.h"

bool EndKeysHeld() { return VKeyDown(scan::LAlt) && VKeyDown(scan::X); }

void DispatcherPass(const ScreenTable& screens, bool (*endKeys)()) {
    for (int n = 1; n < static_cast<int>(screens.size()); ++n)
        if (screen == n) screens[n]();
    if (endKeys()) screen = 0;
}

void RunDispatcher(const ScreenTable& screens, bool (*endKeys)()) {
    while (screen != 0) DispatcherPass(screens, endKeys);
}

// What a desktop's window manager does to the game's window from outside the game, for the
// tests that run it in a real window (on the display in DISPLAY).
#pragma once

#include <string>

namespace testing_support {

// Sends every shown top-level window titled `title` the close request a window's close
// button sends (WM_DELETE_WINDOW), through a connection of its own, and returns once the
// display has taken it. The number of windows it went to.
int askWindowsToClose(const std::string& title);

// How many top-level windows titled `title` are shown.
int shownWindows(const std::string& title);

}  // namespace testing_support

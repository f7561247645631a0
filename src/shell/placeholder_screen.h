// A screen that has not been built yet: it shows its name, and Esc (or Return) leaves
// for the screen given, so the program can be walked end to end before it is whole.
#pragma once

void PlaceholderScreen(const char* name, int onEscape, int onReturn);

// A screen that has not been built yet: it shows its name and the ways out, and each
// listed key leaves for its screen, so the program can be walked end to end before it
// is whole.
#pragma once

#include <initializer_list>

struct PlaceholderExit {
    int key;            // a platform key code (plat::vk, or 'A'..'Z')
    int screen;         // where it leads
    const char* label;  // what the screen would do there
};

void PlaceholderScreen(const char* name, std::initializer_list<PlaceholderExit> exits);
// The common case: Return proceeds, Esc goes back.
void PlaceholderScreen(const char* name, int onEscape, int onReturn);

// What this test program does just before a rename, once, where a test asks: another
// process's act at that very moment, or a look at the file about to take its name. It says
// whether it acted; until it does, it waits for the next rename.
#pragma once

#include <functional>
#include <string>

extern std::function<bool(const std::string& from)> g_beforeRename;

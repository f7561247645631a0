// The read-only data folder the tables, pictures and sounds are loaded from. The loaders
// below the user folder's code read it, so it lives with them; storage sets it at start-up.
#pragma once

#include <string>


extern std::string appData;   // the read-only data folder, ends with '/'

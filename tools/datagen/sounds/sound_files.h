// Makes every sound and every piece of music of the game's data folder.
#pragma once

#include <string>

namespace sounds {

// Writes music/ and sfx/ under dataFolder (which ends with '/'). Returns false, after
// saying which, when a file could not be written.
bool writeGameSounds(const std::string& dataFolder);

}  // namespace sounds

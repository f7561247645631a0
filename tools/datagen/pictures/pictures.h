// Every picture of the data folder except the paper-doll strips: menus, screens, the
// arena, effects, items and weapons.
#pragma once

#include <string>

namespace pictures {

// Draws every picture into the data folder (which ends with '/'). False on a write error.
bool makePictures(const std::string& dataFolder);

// Draws the pictures into outFolder/data/ and composes mock screens from them
// (a match scene, the title and a menu screen) as PNGs in outFolder, for a developer
// to look at. False on a write error.
bool writePreviews(const std::string& outFolder);

}  // namespace pictures

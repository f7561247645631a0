// The template user folder: what a new player's user folder starts as.
#pragma once

#include <string>

// Writes data.dat, config.dat, controls.dat, graphics.dat and the starting roster into
// `folder` through the game's own file code. False when a file could not be written.
bool WriteTemplateFolder(const std::string& folder);

// Display modes and fonts. Stand-in until the drawing helpers land: only what start-up
// calls.
#pragma once

#include <string>

#include "platform/display.h"

int resetgraphics();
plat::Font loadfont(const std::string& file, int height, int bold, int italic);

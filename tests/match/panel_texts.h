// Checking drawn text by drawing it again: a frame is compared with one drawn from the
// expected lines, so a wrong word, row, colour or font shows as a difference.
#pragma once

#include <functional>

#include "support/headless_session.h"

namespace testing_support {

// Loads the game's fonts into font1..font4 (a headless session must be open).
void loadGameFonts();
// Draws a frame with draw() on a cleared 650 by 410 canvas and reads it back.
Frame frameOf(const std::function<void()>& draw);
// The number of pixels that differ between two frames.
int differences(const Frame& a, const Frame& b);

}  // namespace testing_support

// Outlined text: every head-up line, tag and result of a match, and some menu lines.
#pragma once

#include <string>

// Draws t in the current font centred on (x, y): four copies one pixel left, right, down
// and up in (r1, g1, b1), then t itself in (r2, g2, b2). The font is left as it was; the
// pen stays (r2, g2, b2), so a later plain `text` draws in the body colour.
void Outline(const std::string& t, int x, int y, int r1, int g1, int b1, int r2, int g2, int b2);

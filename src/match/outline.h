// Outlined text: a text drawn four times one pixel off in each direction in one colour,
// then over them in another, so it reads on any background.
#pragma once

#include <string>

// Centred on (x, y) in the current font; leaves the pen at the fill colour.
int Outline(const std::string& t, int x, int y, int r1, int g1, int b1, int r2, int g2, int b2);

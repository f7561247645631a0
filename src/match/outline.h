// A line of text centred on (x, y) in colour 2 with a one-pixel outline in colour 1;
// the pen stays colour 2 afterwards.
#pragma once

#include <string>

void Outline(const std::string& t, int x, int y, int r1, int g1, int b1, int r2, int g2, int b2);

// Stand-in for the outlined text until it lands.
#include "match/outline.h"
#include "shell/graphics.h"

void Outline(const std::string& t, int x, int y, int r1, int g1, int b1, int r2, int g2, int b2) {
    color(r1, g1, b1);
    text(x + 1, y, t, 1, 1);
    text(x - 1, y, t, 1, 1);
    text(x, y + 1, t, 1, 1);
    text(x, y - 1, t, 1, 1);
    color(r2, g2, b2);
    text(x, y, t, 1, 1);
}

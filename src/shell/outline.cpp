#include "shell/outline.h"

#include "platform/display.h"
#include "shell/graphics.h"

namespace {

// The four copies that make the outline: one pixel right, left, down and up.
struct Nudge {
    int dx, dy;
};
constexpr Nudge kOutline[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

void Outline(const std::string& t, int x, int y, int r1, int g1, int b1, int r2, int g2, int b2) {
    color(r1, g1, b1);
    for (const Nudge& n : kOutline) text(x + n.dx, y + n.dy, t, 1, 1);
    color(r2, g2, b2);
    text(x, y, t, 1, 1);
}

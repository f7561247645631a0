// Stand-in for the drawing, timer and stick helpers until shell/graphics.cpp and
// shell/keys.cpp land with the real ones.
#include <cmath>

#include "platform/input.h"
#include "platform/timer.h"
#include "shell/graphics.h"
#include "shell/keys.h"
#include "state/options.h"

namespace {
// The pen starts white. Each draw call sets the platform colour from it and then resets that
// colour to white, so platform drawing outside these helpers is always white.
int g_pen[3] = {255, 255, 255};

void usePen() { plat::setColor(g_pen[0], g_pen[1], g_pen[2]); }
void whiteAgain() { plat::setColor(255, 255, 255); }
}  // namespace

int gamespeed() { return plat::waitTimer(); }

// In modes 2 and 3, x is scaled in float and the cast truncates toward zero: 400 gives 480, and
// 10.5 gives 12.
int wide(float x) { return static_cast<int>(optFullscreen >= 2 ? x * 1.2f : x); }

void setfont(plat::Font font) { plat::setFont(font); }

void color(int r, int g, int b) {
    g_pen[0] = r;
    g_pen[1] = g;
    g_pen[2] = b;
}
int colorred() { return g_pen[0]; }
int colorgreen() { return g_pen[1]; }
int colorblue() { return g_pen[2]; }

void text(int x, int y, const std::string& s, float cx, float cy) {
    usePen();
    // The left edge moves back by width times cx over 2. For a 100-wide text at x 400, cx 0 gives
    // 400, 1 gives 350 and 2 gives 300.
    const float left = static_cast<float>(x) - static_cast<float>(plat::textWidth(s)) * cx / 2.0f;
    const float top = static_cast<float>(y) - static_cast<float>(plat::textHeight(s)) * cy / 2.0f;
    plat::drawText(std::trunc(left), std::trunc(top), s);
    whiteAgain();
}

void Rect(int x, int y, int w, int h, int solid) {
    usePen();
    if (solid == 1) {
        // A filled box with no positive width or height draws nothing, while any solid value other
        // than 1 gets the four-edge outline.
        if (w > 0 && h > 0) plat::fillRect(float(x), float(y), float(w), float(h));
    } else {
        plat::drawLine(float(x), float(y), float(x + w), float(y));
        plat::drawLine(float(x), float(y), float(x), float(y + h));
        plat::drawLine(float(x + w), float(y), float(x + w), float(y + h));
        plat::drawLine(float(x), float(y + h), float(x + w), float(y + h));
    }
    whiteAgain();
}

void line(int x1, int y1, int x2, int y2) {
    usePen();
    plat::drawLine(float(x1), float(y1), float(x2), float(y2));
    whiteAgain();
}

void Oval(float x, float y, int w, int h, int solid) {
    usePen();
    if (solid == 1) plat::fillOval(x, y, float(w), float(h));
    whiteAgain();
}

int joyxdir() {
    const float v = plat::joyX(0);
    // Only full deflection counts: an axis short of ±1 reads 0.
    return v <= -1.0f ? -1 : v >= 1.0f ? 1 : 0;
}

int joyydir() {
    const float v = plat::joyY(0);
    return v <= -1.0f ? -1 : v >= 1.0f ? 1 : 0;
}

// Stand-ins for the shell's drawing and key helpers until they arrive on main.
#include "frontend/pending_shell_helpers.h"

#include <cmath>

#include "platform/input.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/options.h"

// Thin calls over the platform layer: color stores a pen colour in drawr, drawg and drawb, which
// text and Rect apply and then reset to white, so each draw needs its own color call first.
int drawr = 0, drawg = 0, drawb = 0;

// Modes above 1 scale by 1.2, truncated: wide(400) is 480 there, 400 otherwise.
int wide(float x) { return int(std::trunc(double(x) * (optFullscreen > 1 ? double(1.2f) : 1.0))); }
int gamespeed() { return plat::waitTimer(); }
int setfont(plat::Font font) {
    plat::setFont(font);
    return 0;
}
int color(int r, int g, int b) {
    drawr = r;
    drawg = g;
    drawb = b;
    return 0;
}
int text(int x, int y, const std::string& s, float cx, float cy) {
    const int w = plat::textWidth(s), h = plat::textHeight(s);
    plat::setColor(drawr, drawg, drawb);
    // cx and cy of 1 centre the text on x and y, and 0 puts its top-left corner there: a 100-wide
    // string at cx 1 starts 50 left of x.
    plat::drawText(float(std::trunc(x - w * cx / 2.0)), float(std::trunc(y - h * cy / 2.0)), s);
    plat::setColor(255, 255, 255);
    return 0;
}
int Rect(int x, int y, int w, int h, int solid) {
    plat::setColor(drawr, drawg, drawb);
    // Any other value draws only the outline, as four lines.
    if (solid == 1) {
        plat::fillRect(float(x), float(y), float(w), float(h));
    } else {
        plat::drawLine(float(x), float(y), float(x + w), float(y));
        plat::drawLine(float(x), float(y), float(x), float(y + h));
        plat::drawLine(float(x + w), float(y), float(x + w), float(y + h));
        plat::drawLine(float(x), float(y + h), float(x + w), float(y + h));
    }
    plat::setColor(255, 255, 255);
    return 0;
}
int joyxdir() { return joyon > 0 ? int(plat::joyX()) : 0; }
int joyydir() { return joyon > 0 ? int(plat::joyY()) : 0; }

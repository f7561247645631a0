#include "shell/graphics.h"

#include <cmath>

#include "platform/app.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/options.h"
#include "storage/settings_files.h"

int drawr = 0, drawg = 0, drawb = 0;
std::string menuoptions[kMenuRows];
std::string menuvalues[kMenuRows];

namespace {

constexpr float kPi = 3.14159265358979f;

struct DisplayMode {
    int width, height;
    bool fullscreen, desktop;
};
// By optFullscreen: 800x600 window, 800x600 full screen, 960x600 window, desktop full screen.
// A full screen smaller than the desktop is shown scaled up, centred between bars.
constexpr DisplayMode kModes[] = {
    {800, 600, false, false},
    {800, 600, true, false},
    {960, 600, false, false},
    {0, 0, true, true},
};

// The wide layouts are made for 960 by 600, a 16:10 shape. The desktop full screen
// uses the largest 16:10 area of the desktop, centred between black bars, so the menus
// and the ring stay centred on a 16:9 or 4:3 desktop too (on a 16:10 one it is all of it).
plat::DisplayRequest desktopRequest() {
    int w = 0, h = 0;
    plat::desktopSize(w, h);
    if (w * 10 >= h * 16) w = h * 16 / 10;
    else h = w * 10 / 16;
    return plat::DisplayRequest{w, h, true, false};
}

bool openMode(int mode) {
    const DisplayMode& m = kModes[mode];
    if (m.desktop) return plat::openDisplay(desktopRequest());
    return plat::openDisplay(plat::DisplayRequest{m.width, m.height, m.fullscreen, false});
}

}  // namespace

int resetgraphics() {
    // The display is not closed first: opening the mode in use again keeps its window, so
    // the window does not vanish and come back (losing the keyboard's focus on a desktop)
    // each time a match ends, and its pictures stay on the graphics card. Another mode
    // closes the display on the way.
    // A file that does not hold the mode keeps the mode in use; a mode we do not know
    // would open no display at all, so the reader turns it into the first window mode.
    const int inUse = optFullscreen;
    if (!LoadGraphics()) optFullscreen = inUse;
    if (optFullscreen == 3 && widefullscreen() == 0) optFullscreen = 2;
    if (!openMode(optFullscreen)) {
        // A full screen the system refuses falls back to the plain window.
        optFullscreen = 0;
        if (!openMode(0)) plat::fatal("Kestrova cannot open its window.");
    }
    return 0;
}

int widefullscreen() { return plat::hasFullscreenMode(800, 600, 32) ? 1 : 0; }

int wide(float x) {
    // The product of two floats is exact in double, so whole results stay whole.
    const double factor = optFullscreen > 1 ? double(1.2f) : 1.0;
    return int(std::trunc(double(x) * factor));
}

void MenuCanvas() { plat::setCanvas(960, 640, float(wide(400))); }

int gamespeed() { return plat::waitTimer(); }

plat::Font loadfont(const std::string& file, int height, int bold, int italic) {
    return plat::loadFont(file, height, bold == 1, italic == 1);
}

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

int drawcolor() {
    plat::setColor(drawr, drawg, drawb);
    return 0;
}

int restorecolor() {
    plat::setColor(255, 255, 255);
    return 0;
}

int colorred() { return drawr; }
int colorgreen() { return drawg; }
int colorblue() { return drawb; }

int textalign(int pos, int size, float factor) {
    return int(std::trunc(double(pos) - double(size) * double(factor) / 2.0));
}

namespace {

template <class Text>
int alignedText(int x, int y, const Text& s, float cx, float cy) {
    const int w = plat::textWidth(s);
    const int h = plat::textHeight("");
    drawcolor();
    plat::drawText(float(textalign(x, w, cx)), float(textalign(y, h, cy)), s);
    restorecolor();
    return 0;
}

}  // namespace

int text(int x, int y, const std::string& s, float cx, float cy) { return alignedText(x, y, s, cx, cy); }
int text(int x, int y, const plat::ShownText& s, float cx, float cy) { return alignedText(x, y, s, cx, cy); }

int Rect(int x, int y, int w, int h, int solid) {
    drawcolor();
    if (solid == 1) {
        plat::fillRect(float(x), float(y), float(w), float(h));
    } else if (solid == 0) {
        plat::drawLine(float(x), float(y), float(x + w), float(y));
        plat::drawLine(float(x), float(y), float(x), float(y + h));
        plat::drawLine(float(x + w), float(y), float(x + w), float(y + h));
        plat::drawLine(float(x), float(y + h), float(x + w), float(y + h));
    }
    restorecolor();
    return 0;
}

int line(int x1, int y1, int x2, int y2) {
    drawcolor();
    plat::drawLine(float(x1), float(y1), float(x2), float(y2));
    restorecolor();
    return 0;
}

int ovaledges(int w, int h) {
    const float rx = float(w) * 0.5f, ry = float(h) * 0.5f;
    int n = int(std::fabs(rx) + std::fabs(ry));
    if (n < 12) n = 12;
    return n - n % 4;
}

int Oval(float x, float y, int w, int h, int solid) {
    drawcolor();
    if (solid == 1) {
        plat::fillOval(x, y, float(w), float(h));
    } else if (solid == 0) {
        const float rx = float(w) * 0.5f, ry = float(h) * 0.5f;
        const float cx = x + rx, cy = y + ry;
        const int n = ovaledges(w, h);
        float px = cx + rx, py = cy;
        for (int i = 1; i <= n; ++i) {
            const float a = float(i) * 360.0f / float(n) * kPi / 180.0f;
            const float nx = cx + std::cos(a) * rx, ny = cy - std::sin(a) * ry;
            plat::drawLine(px, py, nx, ny);
            px = nx;
            py = ny;
        }
    }
    restorecolor();
    return 0;
}

int clearmenus() {
    for (int i = 0; i < kMenuRows; ++i) {
        menuoptions[i].clear();
        menuvalues[i].clear();
    }
    return 0;
}

// The display modes, the frame wait, and the pen and text helpers every screen draws
// with. Coordinates are laid out for an 800-pixel-wide screen; `wide` stretches x in the
// wide modes.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/display.h"

// The pen: the colour `text`, `Rect`, `line` and `Oval` draw in. Only `color` sets it.
extern int drawr, drawg, drawb;

// The virtual canvas every screen draws on, whatever the display mode.
constexpr int kCanvasWidth = 960, kCanvasHeight = 640;

// The options screen's rows: label and value text, 20 entries each.
constexpr int kMenuRows = 20;
extern std::string menuoptions[kMenuRows];
extern std::string menuvalues[kMenuRows];

// Closes the display if open, reads the stored mode from graphics.dat into
// optFullscreen and opens the display in it. Does not set the canvas.
int resetgraphics();
// 1 when an 800 by 600 full-screen mode at 32-bit colour is on offer.
int widefullscreen();
// x times 1.2 in the wide modes (2 and 3), else x; truncated toward zero.
int wide(float x);
// The menus' 960 by 640 canvas, the layout's centre `wide`(400) on the window's centre.
void MenuCanvas();
// Waits for the frame timer; returns the ticks since the previous call (1 or more).
int gamespeed();

plat::Font loadfont(const std::string& file, int height, int bold, int italic);
int setfont(plat::Font font);

int color(int r, int g, int b);
int drawcolor();
int restorecolor();
int colorred();
int colorgreen();
int colorblue();

// Text aligned by factors of its size: cx 0 puts the left edge at x, 1 centres it, 2
// puts the right edge there; cy likewise for the top.
int text(int x, int y, const std::string& s, float cx, float cy);
int text(int x, int y, const plat::ShownText& s, float cx, float cy);   // outside text (display.h)
// The corner coordinate `text` uses: trunc(pos - size * factor / 2).
int textalign(int pos, int size, float factor);

int Rect(int x, int y, int w, int h, int solid);
int line(int x1, int y1, int x2, int y2);
int Oval(float x, float y, int w, int h, int solid);
// Edges of the outline that `Oval` draws for a w by h box.
int ovaledges(int w, int h);

int clearmenus();

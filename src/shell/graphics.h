// Display modes, fonts, the timer wait and the text and shape helpers every screen
// draws with. Stand-in until the drawing helpers land: only what start-up and the match
// call.
#pragma once

#include <string>

#include "platform/display.h"

int resetgraphics();
plat::Font loadfont(const std::string& file, int height, int bold, int italic);

// Waits for the next tick of the frame timer; the ticks that passed since the last call.
int gamespeed();
// An x laid out for an 800-wide screen, scaled by 1.2 in the two 960-wide display modes.
int wide(float x);

void setfont(plat::Font font);
// The pen that text, Rect, line and Oval draw in; images stay untinted.
void color(int r, int g, int b);
int colorred();
int colorgreen();
int colorblue();
// s with its top left at (x - width * cx / 2, y - height * cy / 2): cx = cy = 1 centres it.
void text(int x, int y, const std::string& s, float cx = 0.0f, float cy = 0.0f);
void Rect(int x, int y, int w, int h, int solid);
void line(int x1, int y1, int x2, int y2);
void Oval(float x, float y, int w, int h, int solid);

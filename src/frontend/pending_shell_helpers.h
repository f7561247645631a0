// The screens' drawing and key helpers, declared here only until the shell's own
// graphics and keys helpers arrive on main; this file and its .cpp go then.
#pragma once

#include <string>

#include "platform/display.h"

extern int drawr, drawg, drawb;
int wide(float x);
int gamespeed();
int setfont(plat::Font font);
int color(int r, int g, int b);
int text(int x, int y, const std::string& s, float cx, float cy);
int Rect(int x, int y, int w, int h, int solid);
int joyxdir();
int joyydir();

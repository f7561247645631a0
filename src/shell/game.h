// The globals the screens share: the screen number, the frame pace, the fonts, the match
// flag. main.cpp and the headless driver run the game through app/program.h.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/display.h"
#include "storage/folders.h"

extern int screen;           // the screen the dispatcher runs next; 0 ends the program
extern int go;               // the running screen's exit flag: 0 stay, 1 proceed, -1 back
extern int gotim;            // ticks since the running screen opened
// Every screen counts its keys (the leave keys Esc and Return at least, and in a match
// Return and P) only once `gotim` is above this, so from its 21st tick: a key still held
// from the screen before does not act on this one. The headless runner's usage quotes it.
constexpr int kLeaveDelay = 20;
extern int frate;            // ticks per second of the frame timer (60)
extern plat::Font font1, font2, font3, font4;
extern int match;            // the exhibition preset chosen on the match set-up screen


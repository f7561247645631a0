/*
 * Defines the shared globals, starting on screen 1 at 60 ticks a second.
 */
#include "shell/game.h"

int screen = 1;
int go = 0;
int gotim = 0;
int frate = 60;
plat::Font font1 = 0, font2 = 0, font3 = 0, font4 = 0;
int match = 0;

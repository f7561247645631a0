// The program's start-up, the screen dispatcher and the globals they own. main.cpp and
// the headless driver both run the game through RunGame(), after choosing the backend.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/display.h"

extern int screen;           // the screen the dispatcher runs next; 0 ends the program
extern int go;               // the running screen's exit flag: 0 stay, 1 proceed, -1 back
extern int gotim;            // ticks since the running screen opened
extern int frate;            // ticks per second of the frame timer (60)
extern std::string appName;       // the folder that holds the program
extern std::string appData;       // the read-only data folder, ends with '/'
extern std::string appSupport;    // the user folder, ends with '/'
extern std::string appResource;   // the template user folder, ends with '/'
extern plat::Font font1, font2, font3, font4;
extern plat::Sound sSong;          // the title and menu music
extern plat::Channel chSong;
extern int joyon;            // gamepads present at start-up
extern int match;            // the exhibition preset chosen on the match set-up screen

// Runs start-up and then the screen dispatcher until the program ends. Returns the exit
// code when the dispatcher's loop ends (screen 0); other ways out end the program
// through plat::endProgram.
int RunGame();

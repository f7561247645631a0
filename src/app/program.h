// The program as a whole: start-up, then the screens until the player leaves. main.cpp
// and the headless runner both run the game through it, after choosing the backend.
#pragma once

// Runs start-up and then the screen dispatcher until the program ends. Returns the exit
// code when the dispatcher's loop ends (screen 0); other ways out end the program
// through plat::endProgram.
int RunGame();

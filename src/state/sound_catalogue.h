// Every sound effect and piece of music the game plays, loaded once at start-up from the
// data folder and kept for the whole run. Handle 0 is a sound that failed to load;
// playing it does nothing.
#pragma once

#include "platform/audio.h"

extern plat::Sound sCrowd[8];   // 1 the crowd noise (loops), 2 cheer, 3 boos, 4..7 reactions
extern plat::Sound sMenuBack;   // the menus' back sound

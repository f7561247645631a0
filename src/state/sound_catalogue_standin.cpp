// Stand-in until the sound catalogue lands: every handle stays 0 (silent).
#include "state/sound_catalogue.h"

plat::Sound sCrowd[8];
plat::Sound sMenuBack;

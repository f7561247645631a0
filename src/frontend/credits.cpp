#include "frontend/credits.h"

#include "frontend/movie_screen.h"
#include "movie/quicktime.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/progress.h"
#include "state/sound_catalogue.h"
#include "storage/progress_file.h"

void Credits() {
    plat::playSound(sCrowd[2]);
    SetProgressValue(completed, 1);
    SaveProgress();
    plat::setClearColor(0, 0, 0);
    plat::cls();
    plat::flip();
    // No tests: neither keys nor the quit request end the credits early; a pending
    // quit request waits for the title menu.
    TQuickTime player;
    if (PlayMovieScreen(player, "end.mov", nullptr) == MovieScreenEnd::NotLoaded) MovieNotLoaded();
    plat::playSound(sMenuBack);
    screen = kScreenTitles;
}

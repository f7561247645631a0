#include "frontend/intro.h"

#include "frontend/movie_screen.h"
#include "movie/quicktime.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "shell/exit_screen.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"

void Intro() {
    plat::flip();
    TQuickTime player;
    const MovieScreenEnd end = PlayMovieScreen(player, "intro.mov", [](TQuickTime& movie) {
        if (screen != kScreenEnding && (QuitKeysHeld() || plat::quitRequested())) return MoviePass::Quit;
        if (plat::mouseDown(1) || plat::keyHit(plat::vk::Escape) || plat::keyHit(plat::vk::Return))
            movie.SetMovieTime(kIntroSkipTime);
        return MoviePass::Go;
    });
    if (end == MovieScreenEnd::NotLoaded) MovieNotLoaded();
    // The movie is closed by now, so its sound does not run on under the exit screen.
    if (end == MovieScreenEnd::Quit) Ending();
}

#include "frontend/movie_screen.h"

#include <algorithm>
#include <cstdint>

#include "movie/quicktime.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/movie_decoder.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"

namespace {

// How long past its stated length a movie may run before the screen gives up on it.
constexpr double kOverrunSeconds = 2.0;
constexpr int kKeyQ = 'Q';

}  // namespace

MovieView FitMovie() {
    const int ww = plat::windowWidth(), wh = plat::windowHeight();
    const int height = ww > 0 ? std::max(kCanvasHeight, kCanvasWidth * wh / ww) : kCanvasHeight;
    const int visibleWidth = wh > 0 ? ww * height / wh : kCanvasWidth;
    return {height, std::max(0, (visibleWidth - kCanvasWidth) / 2), (height - kCanvasHeight) / 2};
}

MovieScreenEnd PlayMovieScreen(TQuickTime& movie, const std::string& file,
                               const std::function<MoviePass(TQuickTime&)>& tests) {
    const plat::Image image = plat::createImage(kCanvasWidth, kCanvasHeight);
    MovieScreenEnd end = MovieScreenEnd::Played;
    if (!movie.LoadMovieToImage(appData + file, image, 0, 0)) {
        end = MovieScreenEnd::NotLoaded;
    } else {
        movie.StartMovie();
        const MovieView view = FitMovie();
        plat::setCanvas(kCanvasWidth, view.canvasHeight);
        const std::uint32_t started = plat::millisecs();
        for (;;) {
            movie.UpdateMovie(0);
            plat::setClearColor(0, 0, 0);
            plat::cls();
            movie.DrawMovieImage(image, view.x, view.y);
            plat::flip();
            // The frame timer paces the loop where the display does not, takes in the
            // system's events, and moves the clock of a headless run.
            plat::waitTimer();
            if (tests && tests(movie) == MoviePass::Quit) {
                end = MovieScreenEnd::Quit;
                break;
            }
            if (movie.IsMovieDone()) break;
            const double length = movie.GetMovieDuration();
            const double elapsed = double(std::uint32_t(plat::millisecs() - started)) / 1000.0;
            if (length > 0 && elapsed > length + kOverrunSeconds) break;
        }
    }
    movie.CloseMovie();
    // The next movie is a while off, if it comes at all.
    plat::releaseMovieLibraries();
    plat::freeImage(image);
    MenuCanvas();
    return end;
}

bool QuitKeysHeld() {
    return plat::keyDown(kKeyQ) && (plat::keyDown(plat::vk::LSuper) || plat::keyDown(plat::vk::RSuper));
}

void MovieNotLoaded() {
    plat::printLine("error");
    plat::endProgram(1);
}

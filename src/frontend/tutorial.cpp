#include "frontend/tutorial.h"

#include <string>

#include "frontend/movie_screen.h"
#include "movie/quicktime.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"

namespace {

// The message stays up this long unless a key or a click takes it away.
constexpr int kMessageTicks = 5 * 60;

// Centred on the window: the menus' canvas puts wide(400) at its middle.
void drawCentred(float y, const std::string& line) {
    plat::drawText(float(wide(400)) - float(plat::textWidth(line)) / 2.0f, y, line);
}

void ShowTutorialMissing() {
    MenuCanvas();
    plat::flushKeys();
    int ticks = 0;
    while (ticks < kMessageTicks) {
        plat::setClearColor(0, 0, 0);
        plat::cls();
        plat::setFont(font3);
        plat::setColor(255, 255, 255);
        drawCentred(280, "The How To Play movie could not be played.");
        plat::setFont(font1);
        plat::setColor(200, 200, 200);
        drawCentred(330, "Press Esc to return to the options.");
        plat::setColor(255, 255, 255);
        plat::flip();
        ticks += plat::waitTimer();
        if (plat::keyHit(plat::vk::Escape) || plat::keyHit(plat::vk::Return) || plat::mouseHit(1) ||
            plat::quitRequested())
            break;
    }
}

}  // namespace

int Reset_WDL() {
    TQuickTime player;
    const MovieScreenEnd end = PlayMovieScreen(player, "tutorial.mov", [](TQuickTime& movie) {
        if (QuitKeysHeld()) movie.SetMovieTime(kTutorialSkipTime);
        if (plat::quitRequested()) movie.SetMovieTime(kTutorialSkipTime);
        // The mouse first: while it is held, Esc's hits stay pending.
        if (plat::mouseDown(1) || plat::keyHit(plat::vk::Escape)) movie.SetMovieTime(kTutorialSkipTime);
        return MoviePass::Go;
    });
    if (end == MovieScreenEnd::NotLoaded) {
        plat::printLine("error");
        ShowTutorialMissing();
    }
    return 0;
}

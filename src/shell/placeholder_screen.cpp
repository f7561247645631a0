#include "shell/placeholder_screen.h"

#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/screens.h"

void PlaceholderScreen(const char* name, int onEscape, int onReturn) {
    plat::flushKeys();
    for (;;) {
        const int ticks = plat::waitTimer();
        for (int t = 0; t < ticks; ++t) {
            if (plat::quitRequested() && screen != kScreenEnding) Ending();
            if (plat::keyHit(plat::vk::Escape)) {
                screen = onEscape;
                return;
            }
            if (plat::keyHit(plat::vk::Return)) {
                screen = onReturn;
                return;
            }
        }
        plat::setClearColor(24, 24, 48);
        plat::cls();
        plat::setColor(255, 255, 255);
        plat::drawText(40, 40, name);
        plat::drawText(40, 70, "Not built yet. Esc goes back.");
        plat::flip();
    }
}

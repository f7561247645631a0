/*
 * Shows a screen's name and its exits, then loops until one listed key is hit, sets `screen` to
 * that exit's number and returns. Each pass waits for the frame timer, checks input once per
 * elapsed tick while counting `gotim`, and then redraws the whole screen.
 */
#include "shell/placeholder_screen.h"

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {
// Escape and Return get names; any other code is shown as the one character it holds, which reads
// right for 'A'..'Z'.
std::string KeyName(int key) {
    if (key == plat::vk::Escape) return "Esc";
    if (key == plat::vk::Return) return "Return";
    return std::string(1, static_cast<char>(key));
}
}  // namespace

void PlaceholderScreen(const char* name, std::initializer_list<PlaceholderExit> exits) {
    const std::vector<PlaceholderExit> ways(exits);
    // Flushing pending keys keeps a hit from the previous screen from choosing an exit here at
    // once.
    plat::flushKeys();
    go = 0;
    gotim = 0;
    for (;;) {
        const int ticks = plat::waitTimer();
        for (int t = 0; t < ticks; ++t) {
            ++gotim;
            // Ending never returns, so a quit request ends the program from here unless that
            // screen is already the current one.
            if (plat::quitRequested() && screen != kScreenEnding) Ending();
            // Exits are tested in list order, so if two share a key the first one listed wins.
            for (const PlaceholderExit& way : ways) {
                if (plat::keyHit(way.key)) {
                    screen = way.screen;
                    return;
                }
            }
        }
        plat::setClearColor(24, 24, 48);
        plat::cls();
        plat::setFont(font3);
        plat::setColor(255, 255, 255);
        plat::drawText(40, 40, name);
        plat::setFont(font1);
        plat::setColor(200, 200, 220);
        plat::drawText(40, 80, "Not built yet.");
        float y = 110;
        for (const PlaceholderExit& way : ways) {
            plat::drawText(60, y, KeyName(way.key) + ": " + way.label);
            y += 24;
        }
        plat::setColor(255, 255, 255);
        plat::flip();
    }
}

void PlaceholderScreen(const char* name, int onEscape, int onReturn) {
    PlaceholderScreen(name, {{plat::vk::Return, onReturn, "on"}, {plat::vk::Escape, onEscape, "back"}});
}

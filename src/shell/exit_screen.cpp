#include "shell/exit_screen.h"

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/input.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/image_catalogue.h"
#include "state/sound_catalogue.h"

namespace {
// Keys and requests only count after this many ticks, so the press that opened the
// screen does not close it at once.
constexpr int kSettleTicks = 10;
constexpr int kQ = 81;
}  // namespace

void Ending() {
    // Re-opening the window forgets every held key: Ctrl+Q still down counts only when
    // pressed anew.
    if (!plat::openDisplay(plat::DisplayRequest{960, 600, false, false})) plat::endProgram(0);
    plat::showPointer(true);
    plat::stopChannel(chSong);
    go = 0;
    gotim = 0;
    for (;;) {
        const int ticks = gamespeed();
        for (int t = 0; t < ticks; ++t) {
            ++gotim;
            if (gotim > kSettleTicks) {
                const bool command = plat::keyDown(plat::vk::LSuper) || plat::keyDown(plat::vk::RSuper) ||
                                     plat::keyDown(plat::vk::LCtrl) || plat::keyDown(plat::vk::RCtrl);
                if (plat::keyDown(kQ) && command) plat::endProgram(0);
                if (plat::keyHit(plat::vk::Escape) > 0) plat::endProgram(0);
                if (plat::quitRequested()) plat::endProgram(0);
            }
        }
        // A request that came while the screen settled is dropped.
        plat::quitRequested();
        plat::cls();
        if (gPaper != 0) plat::drawImage(gPaper, float(wide(400)), 300);
        plat::flip();
    }
}

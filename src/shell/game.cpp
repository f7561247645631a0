#include "shell/game.h"

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "shell/screens.h"

int screen = 1;
int frate = 60;
std::string appName, appData, appSupport, appResource;
plat::Font font1 = 0, font2 = 0, font3 = 0, font4 = 0;
plat::Sound sSong = 0;
plat::Channel chSong = 0;
int joyon = 0;
int match = 0;

// Stand-in start-up until the real one lands: opens the display and runs the dispatcher.
int RunGame() {
    plat::setAppTitle("Kestrova");
    plat::createTimer(frate);
    appData = plat::dataFolder();
    appSupport = plat::userFolder();
    appResource = plat::templateFolder();
    plat::openDisplay({});
    plat::setCanvas(960, 640);
    while (screen != 0) {
        if (screen == kScreenTitles) Titles();
        if (screen == kScreenMatchSetup) MatchSetup();
        if (screen == kScreenArenaSetup) ArenaSetup();
        if (screen == kScreenWrestlers) WrestlerSetup(0);
        if (screen == kScreenReferees) WrestlerSetup(1);
        if (screen == kScreenMatch) Main();
        if (screen == kScreenEnding) Ending();
    }
    return 0;
}

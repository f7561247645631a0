#include "shell/dispatcher.h"

#include "shell/game.h"
#include "state/key_codes.h"
#include "shell/keys.h"
#include "shell/screens.h"

namespace {
void ChooseWrestlers() { WrestlerSetup(0); }
void ChooseReferees() { WrestlerSetup(1); }

}  // namespace

const ScreenTable& GameScreens() {
    static const ScreenTable screens = {
        nullptr,        Titles,      CreateMenu,     CreateProfile, CreateStyle, Main,
        MatchSetup,     ArenaSetup,  Options,        ChooseWrestlers, RedefineKeys, RedefinePad,
        ChooseReferees, TeamSetup,   CreateCopy,     CareerMenu,    Career,      Credits,
        ExitScreen,
    };
    return screens;
}

bool EndKeysHeld() { return VKeyDown(scan::LAlt) && VKeyDown(scan::X); }

void DispatcherPass(const ScreenTable& screens, bool (*endKeys)()) {
    for (int n = 1; n < static_cast<int>(screens.size()); ++n)
        if (screen == n) screens[n]();
    if (endKeys()) screen = 0;
}

void RunDispatcher(const ScreenTable& screens, bool (*endKeys)()) {
    while (screen != 0) DispatcherPass(screens, endKeys);
}

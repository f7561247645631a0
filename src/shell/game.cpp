#include "shell/game.h"

#include "shell/dispatcher.h"
#include "shell/screens.h"
#include "shell/startup.h"

int screen = 1;
int go = 0;
int gotim = 0;
int frate = 60;
plat::Font font1 = 0, font2 = 0, font3 = 0, font4 = 0;
int joyon = 0;
int match = 0;

int RunGame() {
    // Every run starts on the title, not wherever a run before it in the same process
    // (a test's) left the screen.
    screen = kScreenTitles;
    RunStartup();
    RunDispatcher();
    return 0;
}

#include "app/program.h"

#include "app/screen_table.h"
#include "app/startup.h"
#include "shell/dispatcher.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"

int RunGame() {
    // Every run starts on the title, not wherever a run before it in the same process
    // (a test's) left the screen.
    screen = kScreenTitles;
    RunStartup();
    RunDispatcher(GameScreens());
    return 0;
}

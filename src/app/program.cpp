#include "app/program.h"

#include "app/screen_table.h"
#include "app/startup.h"
#include "shell/dispatcher.h"

int RunGame() {
    RunStartup();
    RunDispatcher(GameScreens());
    return 0;
}

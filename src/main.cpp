#include "app/program.h"
#include "platform/app.h"
#include "shell/command_line.h"
#include "shell/game.h"

int main(int argc, char** argv) {
    // The command line is read before the window opens, so --help never shows one.
    const CommandLine line{
        "kestrova",
        "Kestrova, a 2D professional-wrestling game for one or two players. Without options it\n"
        "opens its window and plays.\n",
        {},
        {},
    };
    if (const auto exit = ReadCommandLine(line, argc, argv)) return *exit;
    plat::init(plat::Backend::Window);
    const int code = RunGame();
    plat::shutdown();
    return code;
}

#include "platform/app.h"
#include "shell/game.h"

int main() {
    plat::init(plat::Backend::Window);
    const int code = RunGame();
    plat::shutdown();
    return code;
}

// Career screens not built yet. Each goes when its screen lands.
#include "platform/input.h"
#include "shell/game.h"
#include "shell/placeholder_screen.h"
#include "shell/screens.h"
#include "storage/progress_file.h"

void CareerMenu() {
    PlaceholderScreen("Career", {{plat::vk::Return, kScreenTournament, "play a slot"},
                                 {'N', kScreenWrestlers, "start an empty slot"},
                                 {plat::vk::Escape, kScreenTitles, "back"}});
}

void Career() {
    SaveProgress();
    PlaceholderScreen("Tournament", kScreenCareerMenu, kScreenMatch);
}

// Career screens not built yet. Each line goes when its screen lands.
#include "platform/app.h"
#include "shell/game.h"
#include "shell/placeholder_screen.h"
#include "shell/screens.h"

void CareerMenu() { PlaceholderScreen("Career", kScreenTitles, kScreenTournament); }
void Career() { PlaceholderScreen("Tournament", kScreenCareerMenu, kScreenCareerMenu); }
void Ending() { plat::endProgram(0); }

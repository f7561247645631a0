// The match screen, until it lands.
#include "career/career_state.h"
#include "shell/game.h"
#include "shell/placeholder_screen.h"
#include "shell/screens.h"

void Main() { PlaceholderScreen("Match", kScreenTitles, game == 1 ? kScreenTournament : kScreenTitles); }

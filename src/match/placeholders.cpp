// The match screen, until it lands.
#include "shell/game.h"
#include "shell/placeholder_screen.h"
#include "shell/screens.h"

void Main() { PlaceholderScreen("Match", kScreenTitles, kScreenTitles); }

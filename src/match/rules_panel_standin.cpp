// Stand-in for the rules panel until it lands: its heading only.
#include <cmath>

#include "match/match_state.h"
#include "match/outline.h"
#include "match/rules_panel.h"
#include "shell/game.h"
#include "shell/graphics.h"

void ShowRules() {
    setfont(font2);
    Outline("Match Rules", static_cast<int>(std::trunc(cam)), 140, 1, 1, 0, 200, 0, 0);
    setfont(font1);
}

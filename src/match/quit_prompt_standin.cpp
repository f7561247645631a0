// Stand-in for the quit prompt box until it lands.
#include <cmath>

#include "match/match_state.h"
#include "match/quit_prompt.h"
#include "shell/game.h"
#include "shell/graphics.h"

// Draws the quit prompt: a filled black box starting at cam - 218, then the red question and the
// yellow (Y)es Or (N)o line centred on the truncated cam, leaving the pen white.
void ShowQuit() {
    const int x = static_cast<int>(std::trunc(cam));
    color(0, 0, 0);
    Rect(static_cast<int>(cam - 218), 120, static_cast<int>(cam + 110), 165, 1);
    setfont(font2);
    color(200, 0, 0);
    text(x, 145, "Are you sure you want To quit?", 1, 1);
    color(255, 220, 0);
    text(x, 210, "(Y)es Or (N)o", 1, 1);
    color(255, 255, 255);
}

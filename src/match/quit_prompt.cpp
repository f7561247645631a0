#include "match/quit_prompt.h"

#include <cmath>

#include "match/match_state.h"
#include "shell/game.h"
#include "shell/graphics.h"

void ShowQuit() {
    // The box is wider in the wide display modes: its width grows with the ring centre.
    const int left = int(std::trunc(cam - 218));
    const int width = int(std::trunc(cam + 110));
    color(0, 0, 0);
    Rect(left, 120, width, 165, 1);
    color(255, 0, 0);
    Rect(left, 120, width, 165, 0);

    const int x = int(std::trunc(cam));
    setfont(font2);
    color(200, 0, 0);
    text(x, 145, "Are you sure you want To quit?", 1, 1);
    color(255, 220, 0);
    text(x, 210, "(Y)es Or (N)o", 1, 1);
    color(255, 255, 255);
}

#include "match/draw/quit_prompt.h"

#include <algorithm>
#include <cmath>

#include "match/draw/camera.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/match_state.h"

namespace {
const char* const kQuestion = "Are you sure you want To quit?";
constexpr int kMargin = 14;
}  // namespace

void ShowQuit() {
    // The box is wider in the wide display modes: its width grows with the ring centre.
    // It also grows, evenly about the question, when the question would not fit in it.
    setfont(font2);
    const int half = plat::textWidth(kQuestion) / 2 + kMargin;
    // Centred on the view, not on a camera that may have panned after a wrestler.
    const float centre = float(ViewCentreX());
    const int left = std::min(int(std::trunc(centre - 218)), int(std::trunc(centre)) - half);
    const int right = std::max(int(std::trunc(2 * centre - 108)), int(std::trunc(centre)) + half);
    const int width = right - left;
    color(0, 0, 0);
    Rect(left, 120, width, 165, 1);
    color(255, 0, 0);
    Rect(left, 120, width, 165, 0);

    const int x = int(std::trunc(centre));
    color(200, 0, 0);
    text(x, 145, kQuestion, 1, 1);
    color(255, 220, 0);
    text(x, 210, "(Y)es Or (N)o", 1, 1);
    color(255, 255, 255);
}

#include "match/draw/off_view_markers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/draw/camera.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"
#include "state/frame_table.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

// A standing figure reaches about 56 above its depth and 60 below it, and 40 to either
// side at the body; the marker keeps this far inside the view's edges.
constexpr float kFigureTop = 56.0f, kFigureBottom = kSolesBelowPoint, kFigureHalfWidth = 40.0f;
constexpr int kEdgeRoom = 14;
constexpr std::size_t kLongestName = 15;

void marker(int s, float x, float y) {
    const ViewColumns view = VisibleColumns();
    const float right = float(view.right), bottom = float(camViewHeight);
    const bool left = x + kFigureHalfWidth < float(view.left), rightOff = x - kFigureHalfWidth > right;
    const bool below = y - kFigureTop > bottom, above = y + kFigureBottom < 0;
    if (!left && !rightOff && !below && !above) return;
    const std::string name = pName[s].substr(0, kLongestName);
    const std::string shown = left ? "< " + name : rightOff ? name + " >" : below ? name + " v" : name + " ^";
    setfont(font1);
    const int half = plat::textWidth(shown) / 2 + 4;
    const int mx = std::clamp(int(std::trunc(x)), view.left + half, view.right - half);
    const int my = std::clamp(int(std::trunc(y)), kEdgeRoom, int(bottom) - kEdgeRoom);
    Outline(shown, mx, my, 0, 0, 0, 255, 255, 0);
    color(255, 255, 255);
}

}  // namespace

void DrawOffViewMarkers() {
    // The result panel fills the view once the match is over, and its prompt stands at
    // the view's foot where a marker would go.
    if (matchstate == 2) return;
    for (int s = 1; s <= std::min(no_plays, kMaxPlays); ++s)
        if (pControl[s] != 0 && pOut[s] == 1) marker(s, pX[s], camY + pY[s]);
}

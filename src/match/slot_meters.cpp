#include "match/slot_meters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/arena_drawing.h"
#include "match/outline.h"
#include "match/slot_tags.h"
#include "platform/display.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"

namespace {

int whole(float v) { return int(std::trunc(v)); }

// The meters hang from the slot's layer, on the screen as the camera looks down.
int row(int i) { return pZ[i] + whole(camY); }

struct Rgb {
    int r, g, b;
};

// A filled bar; an empty or negative width draws nothing (a bar with no health left is
// empty, not a sliver left of its start).
void bar(int x, int y, int w, int h, Rgb c) {
    if (w <= 0) return;
    color(c.r, c.g, c.b);
    Rect(x, y, w, h, 1);
}

bool teamColours(int i) { return teams == 1 && pJob[i] == 0; }

void teamMarker(int i) {
    if (!teamColours(i)) return;
    const bool first = pTeam[i] == 1;
    const float x = pX[i] - 28, y = float(row(i) - 62);
    color(first ? 0 : 255, first ? 0 : 255, 255);
    Oval(x, y, 6, 6, 1);
    const int rim = first ? 0 : 55;
    color(rim, rim, 55);
    Oval(x, y, 6, 6, 0);
}

void healthBars(int i) {
    // High damage halves the health and doubles the pixels per point: a full bar is 50
    // wide either way.
    const int d = optLength == 0 ? 4 : 2;
    const int x0 = whole(pX[i] - 25), x1 = whole(pX[i] - 24);
    const int top = row(i) - 60;
    bar(x0, top, maxHealth / d, 5, {130, 0, 0});
    bar(x1, top + 1, maxHealth / d - 1, 3, {200, 0, 0});
    // Green, or in a team match the team's colour.
    const bool first = pTeam[i] == 1;
    const Rgb dark = !teamColours(i) ? Rgb{0, 130, 0} : first ? Rgb{0, 0, 155} : Rgb{155, 155, 155};
    const Rgb light = !teamColours(i) ? Rgb{0, 200, 0} : first ? Rgb{0, 0, 255} : Rgb{255, 255, 255};
    bar(x0, top, pHealth[i] / d, 5, dark);
    bar(x1, top + 1, pHealth[i] / d - 2, 3, light);
}

void heatLine(int i) {
    const int x0 = whole(pX[i] - 25), y = row(i) - 55;
    color(200, 100, 0);
    line(x0, y, whole(pX[i] - 25 + 49), y);
    if (pSpecial[i] == 1) color(255, int(std::trunc(plat::drawRnd(150, 230))), 0);
    else color(250, 230, 0);
    line(x0, y, whole(pX[i] - 25 + pHeat[i] / 2), y);
    color(250, 150, 0);
    line(x0, y, whole(pX[i] - 25 + 2), y);
}

void tag(int i) {
    setfont(font1);
    const SlotTag t = ChooseTag(i);
    pTag[i] = t.text;
    if (t.specialView) SpecialView();
    if (t.text.empty()) return;
    // A wrestler walking in from the side of the hall is still half off the canvas: his
    // name slides in with him but is never cut by the canvas edge.
    const int half = plat::textWidth(t.text) / 2 + 1;
    int x = whole(pX[i]);
    if (half * 2 < kArenaCanvasWidth) x = std::clamp(x, half, kArenaCanvasWidth - half);
    Outline(t.text, x, row(i) - 68, 0, 0, 0, t.r, t.g, t.b);
}

void fallsCounter(int i) {
    if (pJob[i] != 0 || matchstate <= 0 || teams != 0) return;
    // Best of three counts towards two; most falls shows the leader in green.
    if (matchtype != 2 && matchtype != 3) return;
    const std::string count = std::to_string(pFallsFor[i]) + (matchtype == 2 ? "/2" : "");
    const Rgb c = matchtype == 3 && leader == i ? Rgb{0, 230, 0} : Rgb{255, 255, 255};
    setfont(font1);
    Outline(count, whole(pX[i]), row(i) + 60, 0, 0, 0, c.r, c.g, c.b);
}

}  // namespace

bool ShowsMeters(int i) { return optMeters == 2 || (optMeters == 1 && pJob[i] == 0); }

bool SpecialViewWanted() {
    for (int s = 1; s <= std::min(no_plays, kMaxPlays); ++s)
        if (ShowsMeters(s) && TagClosesViewIn(s)) return true;
    return false;
}

void DrawMeters(int i) {
    teamMarker(i);
    healthBars(i);
    heatLine(i);
    tag(i);
    fallsCounter(i);
}

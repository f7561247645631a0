#include "match/draw/camera.h"

#include <algorithm>
#include <cmath>

#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

// Room kept between the followed figure and the left and right edges of the view: a
// figure's legs reach about 65 pixels either side of its position.
constexpr float kSideRoom = 90.0f;
// A figure's soles are 60 below its depth; the camera keeps a little floor below them.
constexpr float kSolesAndFloorBelow = 72.0f;
// The floor picture reaches 900 either side of the ring centre and down to canvas row
// 660 (tools/datagen draws it so): the view never shows past it, with 20 columns to
// spare for the wide modes, whose view is a few columns wider than twice the centre.
constexpr float kFloorHalfWidth = 880.0f;
constexpr float kFloorBottomRow = 660.0f;
// Share of the remaining distance the camera covers each tick: it catches up within
// about half a second, and a walking wrestler (2 to 3 pixels a tick) stays in view.
constexpr float kEasePerTick = 0.12f;
// How near a team-mate on the apron must be (across) for a player in the ring to want
// him in view: close enough to tag him.
constexpr float kTagMateReach = 150.0f;

bool outOnTheFloor(int s) { return pOut[s] == 1 && pInside[s] == 0; }
// A tag partner on the apron counts as inside, but the left side apron lies just past
// the view's edge.
bool onTheApron(int s) { return pAnim[s] >= kFirstAnimApron && pAnim[s] <= kLastAnimApron; }
// A player at his own corner of a tag match must see the partner he is about to tag,
// and team 1's partners wait past the left edge of the view at rest.
bool tagMateBy(int focus, int s) {
    return teams == kTagTeams && s != focus && pTeam[s] == pTeam[focus] && pInside[focus] == 1 &&
           !onTheApron(focus) && onTheApron(s) && std::fabs(wX[s] - wX[focus]) < kTagMateReach;
}
// Moves the aim no further than it takes to keep slot s in view.
float keepInView(float aimX, float viewWidth, int s) {
    return std::clamp(aimX, kSideRoom - wX[s], viewWidth - kSideRoom - wX[s]);
}

struct Aim {
    float x, row;
};

Aim aimAt(int focus) {
    const float viewWidth = 2.0f * camHome;
    Aim aim{camHome, 0.0f};
    if (focus != 0 && (outOnTheFloor(focus) || onTheApron(focus))) {
        aim.x = keepInView(cam, viewWidth, focus);
        aim.row = std::min(0.0f, std::floor(float(camViewHeight) - kSolesAndFloorBelow - pY[focus]));
    }
    for (int s = 1; focus != 0 && s <= std::min(no_plays, kMaxPlays); ++s)
        if (tagMateBy(focus, s)) aim.x = keepInView(aim.x, viewWidth, s);
    aim.x = std::clamp(aim.x, viewWidth - kFloorHalfWidth, kFloorHalfWidth);
    aim.row = std::max(aim.row, float(camViewHeight) - kFloorBottomRow);
    return aim;
}

// Covers kEasePerTick of the way per tick, at least a pixel, never past the aim.
float ease(float from, float to, int ticks) {
    const float left = to - from;
    float step = left * (1.0f - std::pow(1.0f - kEasePerTick, float(ticks)));
    if (std::fabs(step) < 1.0f) step = std::clamp(left, -1.0f, 1.0f);
    return from + step;
}

}  // namespace

float camHome = 271.0f;
int camViewHeight = 410;

int CameraFocus() {
    const int plays = std::min(no_plays, kMaxPlays);
    if (camfoc >= 1 && camfoc <= plays && pControl[camfoc] != 0) return camfoc;
    for (int s = 1; s <= plays; ++s)
        if (pControl[s] != 0) return s;
    for (int s = 1; s <= std::min(no_wrestlers, plays); ++s)
        if (outOnTheFloor(s) && pOutTim[s] == 0) return s;
    return 0;
}

void PlaceCamera(float x, float row) {
    const float moved = x - cam;
    cam = x;
    camY = row;
    if (moved == 0.0f) return;
    for (int s = 1; s <= std::min(no_plays, kMaxPlays); ++s) {
        pX[s] += moved;
        pHeadX[s] += moved;
        pBodyX[s] += moved;
        pLegsX[s] += moved;
    }
}

void MoveCamera(int ticks) {
    if (paused == 1 || ticks <= 0) return;
    const Aim aim = aimAt(CameraFocus());
    // Whole rows, so that the meters' lines and texts stay crisp.
    PlaceCamera(ease(cam, aim.x, ticks), std::round(ease(camY, aim.row, ticks)));
}

void RestCamera(float ringCentreX, int height, bool atOnce) {
    const float panned = cam - camHome;
    camHome = ringCentreX;
    camViewHeight = height;
    if (atOnce) PlaceCamera(camHome, 0.0f);
    else PlaceCamera(camHome + panned, camY);
}

int ViewCentreX() { return int(std::trunc(camHome)); }

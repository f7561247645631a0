#include "match/draw/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

// Room kept between the followed figure and the left and right edges of the view: a
// figure's legs reach about 65 pixels either side of its position.
constexpr float kSideRoom = 90.0f;
// The action is kept in view with the figures' reach and a little more, so that men at
// the ring's corner posts are seen whole from the camera at rest and it stays still.
constexpr float kActionSideRoom = 70.0f;
// A figure's soles are 60 below its depth; the camera keeps a little floor below them.
constexpr float kSolesAndFloorBelow = 72.0f;
// Over a man of the action the camera keeps his head and the name over it: a label
// standing at its own place reaches about 92 over his depth.
constexpr float kHeadAndLabelAbove = 95.0f;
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
// The two men of the last blow or hold count as this many others in the fight.
constexpr int kBlowWeight = 3;
// Following the fight, the camera holds the aim it chose: aims this near it (across and
// down together) are small corrections, taken without moving what is held (of those that
// show as much, the one nearest the last taken); it leaves for one further off that shows
// all the men the best of those shows and more,
// or one that shows others in their place and more of the fight by kHoldMargin (two
// men); for kFirmTicks after it left, only for one that shows more by kFirmMargin (more
// than a new blow's two men).
// So the view does not swing from the floor to the ring and back as men step in and out
// or one blow follows another, nor creep after a man walking off and snap back when he
// no longer fits with the others.
constexpr float kHoldReach = 40.0f;
constexpr int kHoldMargin = 2, kFirmMargin = 7;
constexpr int kFirmTicks = 90;

int plays() { return std::min(no_plays, kMaxPlays); }
bool slotIndex(int s) { return s >= 1 && s <= plays(); }

bool outOnTheFloor(int s) { return pOut[s] == 1 && pInside[s] == 0; }
// A tag partner on the apron counts as inside, but the left side apron lies just past
// the view's edge.
bool onTheApron(int s) { return pAnim[s] >= kFirstAnimApron && pAnim[s] <= kLastAnimApron; }
bool stillIn(int s) { return pMatchState[s] != kSlotOut; }
// A wrestler still in the match and out in the arena after his entrance: one the
// action may be about.
bool inTheAction(int s) {
    return slotIndex(s) && pJob[s] == kJobWrestler && stillIn(s) && pOut[s] == 1 && pOutTim[s] == 0;
}
// A tag team's partner waiting on the apron: not in the fight until he is tagged in.
bool waitingForTheTag(int s) { return teams == kTagTeams && tmLegal[pTeam[s]] != s && onTheApron(s); }
// A player at his own corner of a tag match must see the partner he is about to tag,
// and team 1's partners wait past the left edge of the view at rest.
bool tagMateBy(int focus, int s) {
    return teams == kTagTeams && s != focus && pTeam[s] == pTeam[focus] && pInside[focus] == 1 &&
           !onTheApron(focus) && onTheApron(s) && std::fabs(wX[s] - wX[focus]) < kTagMateReach;
}

float viewWidth() { return 2.0f * camHome; }

// Moves the aim no further than it takes to keep slot s in view.
float keepInView(float aimX, int s) {
    const ViewColumns v = VisibleColumns();
    return std::clamp(aimX, float(v.left) + kSideRoom - wX[s], float(v.right) - kSideRoom - wX[s]);
}

// ---- the action -------------------------------------------------------------------------

// The man slot s strikes or holds this tick, 0 for none.
int heldOrStruck(int s) {
    for (int v : {pHurting[s], pGrappling[s], pPinning[s], pSubmitting[s]})
        if (v != s && inTheAction(v)) return v;
    return 0;
}

bool stillAtIt(int by, int on) { return inTheAction(by) && heldOrStruck(by) == on; }

// The blow or hold to follow: the one the camera follows for as long as it lasts, else
// the one nearest the middle of the view, else the last one seen, of men still in it.
void lookForTheAction() {
    if (camActionBy != 0 && stillAtIt(camActionBy, camActionOn)) return;
    const float middle = float(ViewCentreX());
    float nearest = std::numeric_limits<float>::max();
    for (int s = 1; s <= plays(); ++s) {
        const int v = inTheAction(s) ? heldOrStruck(s) : 0;
        if (v == 0) continue;
        const float off = std::fabs(cam + (wX[s] + wX[v]) / 2.0f - middle);
        if (off < nearest) nearest = off, camActionBy = s, camActionOn = v;
    }
    if (!inTheAction(camActionBy)) camActionBy = 0;
    if (!inTheAction(camActionOn)) camActionOn = 0;
}

// The aims that keep what is wanted in view: a range across and one down.
struct AimRange {
    float left, right, top, bottom;
    bool holds(float x, float row) const { return x >= left && x <= right && row >= top && row <= bottom; }
};

// Everywhere the camera may look: within the floor picture, never above the ring.
AimRange floorRange() {
    const float height = float(camViewHeight);
    return {viewWidth() - kFloorHalfWidth, kFloorHalfWidth, height - kFloorBottomRow, 0.0f};
}

// The aims within the floor that show slot s whole, with his label over him; for a man
// at the floor's very edge, where the view shows him whole only past it, the aims as
// near to that as the floor lets it go.
AimRange showing(int s, const AimRange& floor) {
    const ViewColumns v = VisibleColumns();
    const AimRange whole{float(v.left) + kActionSideRoom - wX[s], float(v.right) - kActionSideRoom - wX[s],
                         kHeadAndLabelAbove - pY[s], float(camViewHeight) - kSolesAndFloorBelow - pY[s]};
    auto within = [](float lo, float hi, float floorLo, float floorHi) {
        lo = std::clamp(lo, floorLo, floorHi);
        return std::pair{lo, std::clamp(hi, lo, floorHi)};
    };
    const auto [left, right] = within(whole.left, whole.right, floor.left, floor.right);
    const auto [top, bottom] = within(whole.top, whole.bottom, floor.top, floor.bottom);
    return {left, right, top, bottom};
}

// The aim held while following the fight, and the ticks it is held firmly yet; and the
// aim the camera headed for last, held or a small correction of it.
CameraAim g_held{0.0f, 0.0f};
int g_firmFor = 0;
CameraAim g_last{0.0f, 0.0f};

// An aim to head for, and whether it leaves the one held.
struct Heading {
    CameraAim aim;
    bool leaves = false;
};

// The aim that shows the most of the fight: every man still in it counts, the two of the
// last blow or hold for kBlowWeight each; of the aims that show as much, the one that
// shows more men, then the one nearest the ring at rest. Near the held aim that is all;
// further off an aim must show more by the margin of the hold. Partners waiting on a tag
// team's apron are not in the fight.
Heading aimAtTheAction() {
    struct Wanted {
        AimRange range;
        int weight;
    };
    const AimRange floor = floorRange();
    std::vector<Wanted> wanted;
    for (int s = 1; s <= plays(); ++s) {
        const bool ofTheBlow = s == camActionBy || s == camActionOn;
        if (inTheAction(s) && (ofTheBlow || !waitingForTheTag(s)))
            wanted.push_back({showing(s, floor), ofTheBlow ? kBlowWeight : 1});
    }
    // The best aim lies at the rest position, at the held or the last aim or at an edge of
    // some man's range, across and down, and within the floor.
    std::vector<float> xs{camHome, floor.left, floor.right, g_held.x, g_last.x},
        rows{0.0f, floor.top, g_held.row, g_last.row};
    for (const Wanted& w : wanted) {
        xs.insert(xs.end(), {w.range.left, w.range.right});
        rows.insert(rows.end(), {w.range.top, w.range.bottom});
    }
    struct Aim {
        CameraAim aim{0.0f, 0.0f};
        int shown = -1, men = -1;
        float off = 0.0f;
        std::vector<bool> whom;   // by entry of wanted
        float fromLast = 0.0f;
        bool better(const Aim& o) const {
            return shown != o.shown ? shown > o.shown : men != o.men ? men > o.men : off < o.off;
        }
        // Of the small corrections that show as much, the one nearest the last: one that
        // came nearer the ring at rest each time the men shifted would step out and back.
        bool steadier(const Aim& o) const {
            return shown != o.shown ? shown > o.shown : men != o.men ? men > o.men : fromLast < o.fromLast;
        }
        bool showsAllOf(const Aim& o) const {
            for (std::size_t n = 0; n < whom.size(); ++n)
                if (o.whom[n] && !whom[n]) return false;
            return true;
        }
    };
    std::vector<Aim> far;
    Aim near;
    for (float x : xs)
        for (float row : rows) {
            if (!floor.holds(x, row)) continue;
            Aim a{{x, row}, 0, 0, std::fabs(x - camHome) + std::fabs(row), std::vector<bool>(wanted.size()),
                  std::fabs(x - g_last.x) + std::fabs(row - g_last.row)};
            for (std::size_t n = 0; n < wanted.size(); ++n)
                if (wanted[n].range.holds(x, row)) a.shown += wanted[n].weight, ++a.men, a.whom[n] = true;
            if (std::fabs(x - g_held.x) + std::fabs(row - g_held.row) > kHoldReach) far.push_back(std::move(a));
            else if (near.shown < 0 || a.steadier(near)) near = std::move(a);
        }
    const int margin = g_firmFor > 0 ? kFirmMargin : kHoldMargin;
    const Aim* best = near.shown >= 0 ? &near : nullptr;
    bool leaves = false;
    for (const Aim& a : far) {
        const bool more = g_firmFor == 0 && a.showsAllOf(near) && a.shown > near.shown;
        const bool worthIt = near.shown < 0 || a.shown >= near.shown + margin || more;
        if (worthIt && (!leaves || a.better(*best))) best = &a, leaves = true;
    }
    return best ? Heading{best->aim, leaves} : Heading{g_held, false};
}

// An aim that leaves the one held is held in its place, firmly for a while.
void holdAim(const Heading& h, int ticks) {
    g_firmFor = std::max(0, g_firmFor - ticks);
    g_last = h.aim;
    if (!h.leaves) return;
    g_firmFor = kFirmTicks;
    g_held = h.aim;
}

CameraAim aimAtThePlayer(int focus) {
    CameraAim aim{camHome, 0.0f};
    if (outOnTheFloor(focus) || onTheApron(focus)) {
        aim.x = keepInView(cam, focus);
        aim.row = std::min(0.0f, std::floor(float(camViewHeight) - kSolesAndFloorBelow - pY[focus]));
    } else if (pOut[focus] == 1) {
        // The view at rest shows the whole ring; a man counted inside it but out past its
        // side ropes is shown too, with no more pan than that takes.
        const AimRange whole = showing(focus, floorRange());
        aim.x = std::clamp(camHome, whole.left, whole.right);
    }
    for (int s = 1; s <= plays(); ++s)
        if (tagMateBy(focus, s)) aim.x = keepInView(aim.x, s);
    const AimRange floor = floorRange();
    return {std::clamp(aim.x, floor.left, floor.right), std::max(aim.row, floor.top)};
}

Heading heading() {
    const int focus = CameraFocus();
    return focus != 0 ? Heading{aimAtThePlayer(focus), true} : aimAtTheAction();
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
int camActionBy = 0, camActionOn = 0;
int camTicksBehind = 0;

int CameraFocus() {
    auto followed = [](int s) { return pControl[s] != 0 && stillIn(s); };
    if (slotIndex(camfoc) && followed(camfoc)) return camfoc;
    for (int s = 1; s <= plays(); ++s)
        if (followed(s)) return s;
    return 0;
}

CameraAim AimCamera() { return heading().aim; }

void PlaceCamera(float x, float row) {
    const float moved = x - cam;
    cam = x;
    camY = row;
    if (moved == 0.0f) return;
    for (int s = 1; s <= plays(); ++s) {
        pX[s] += moved;
        pHeadX[s] += moved;
        pBodyX[s] += moved;
        pLegsX[s] += moved;
    }
}

void MoveCamera(int ticks) {
    if (paused == 1 || ticks <= 0) return;
    lookForTheAction();
    const Heading h = heading();
    holdAim(h, ticks);
    const CameraAim aim = h.aim;
    // Whole rows, so that the meters' lines and texts stay crisp.
    PlaceCamera(ease(cam, aim.x, ticks), std::round(ease(camY, aim.row, ticks)));
}

void RestCamera(float ringCentreX, int height, bool atOnce) {
    const float panned = cam - camHome;
    camHome = ringCentreX;
    camViewHeight = height;
    if (atOnce) {
        camActionBy = camActionOn = camTicksBehind = 0;
        g_held = g_last = {camHome, 0.0f};
        g_firmFor = 0;
        PlaceCamera(camHome, 0.0f);
    } else {
        PlaceCamera(camHome + panned, camY);
    }
}

int ViewCentreX() { return int(std::trunc(camHome)); }

ViewColumns VisibleColumns() {
    ViewColumns v{0, int(std::trunc(viewWidth()))};
    const int ww = plat::windowWidth(), wh = plat::windowHeight();
    if (ww <= 0 || wh <= 0) return v;
    // The window shows canvas rows 0..height and as many columns as its shape allows,
    // centred on the view's middle.
    const float half = float(ww) * float(camViewHeight) / float(wh) / 2.0f;
    v.left = std::max(v.left, int(std::ceil(camHome - half)));
    v.right = std::min(v.right, int(std::floor(camHome + half)));
    return v;
}

#include "match/draw/slot_meters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/draw/head_up_display.h"
#include "match/draw/label_layout.h"
#include "match/draw/match_over_panel.h"
#include "match/draw/plate.h"
#include "match/draw/slot_tags.h"
#include "platform/display.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"

namespace {

int whole(float v) { return int(std::trunc(v)); }

constexpr int kFirstLayer = 0, kLastLayer = 600;

// Rows and columns of a slot's meters against the point they hang from (pX, its layer's
// row): the team marker from 28 left and 62 up, the 50-wide bar 60 up, the heat line 55
// up, the name centred 68 up (a tag just over it), the falls counter 60 down.
constexpr int kMarkerLeft = 28, kMarkerUp = 62, kMarkerSize = 6;
constexpr int kBarLeft = 25, kBarUp = 60, kBarWidth = 50, kHeatUp = 55;
constexpr int kTagUp = 68, kFallsDown = 60;

// A face is the lower part of the head's 30-pixel cell: the spiky hair over it may be
// covered, the eyes and the mouth not. Big heads pulse up to two and a half times that.
constexpr int kFaceHalfWidth = 12, kFaceAbove = 7, kFaceBelow = 12;
constexpr float kBigHeadLargest = 2.5f;
// A body whose middle is this far over its depth is held up in the air (a standing one's
// is 14 to 28 up): the whole of its cell is kept clear, so a lift is seen whole.
constexpr int kRaisedBody = 40;
constexpr int kBodyCellWidth = 105, kBodyCellHeight = 65;

// His name, under a tag or alone over his bar: the small font, in a pale grey that
// leaves the tags' colours to the tags.
constexpr int kNameGrey = 210;
// A label may move sideways as long as it still stands this far over its man's middle
// on either side.
constexpr int kStaysOver = 10;

// A label hangs over its man's head: standing, the middle of his head is this far over
// his depth, and his label hangs from his depth as the bars always did. A head further
// than kSway from there (a man up on a corner post, held in the air, bent double or
// lying on the mat) takes the label with it: the sways of a standing man's head
// (breathing, a punch thrown, a step) leave it where it is.
constexpr int kHeadOverPoint = 46;
constexpr float kSway = 8;
// Across, a label keeps its middle over the man's own middle unless his head is further
// aside than this (lying, bent over): then within that of his head.
constexpr float kHeadAside = 20;
// A held-up body is kept clear of labels, his own too: his label rises over it, its foot
// this far over the body's middle.
constexpr int kOverRaisedBody = kBodyCellHeight / 2 + 3;
// Rows a label rises over its own place at most: over two others stacked over a third.
// Higher, it no longer reads as its man's. Nor does one that drops further than over his
// body.
constexpr int kMostRise = 50, kMostDrop = 40;
// A label whose place over its man changes glides there, this many pixels a tick at most,
// so that the eye can follow it; its man's own steps it follows at once. Quick enough
// that two labels changing places in a crowd cross each other within a few frames.
constexpr int kGlidePerTick = 8;
// A name that comes and goes with every step of a crowd is no easier to read than one
// that never shows: a label changes size only once the change has held a while. Whole,
// it keeps whole (covering the least it can) while it has had no room for less than
// kSqueezedAtMost; shrunk to its bars, it stays so kShrunkAtLeast at least and until its
// room to grow has stood kRoomAWhile. One that shrinks again within kShrinksSoon of
// growing stays shrunk twice as long as the time before, up to kShrunkAtMost: a crowd
// that keeps squeezing it out will squeeze it out again.
constexpr std::int64_t kSqueezedAtMost = 40;
constexpr std::int64_t kShrunkAtLeast = 120, kShrunkAtMost = 600;
constexpr std::int64_t kRoomAWhile = 30;
constexpr std::int64_t kShrinksSoon = 300;
// A label not drawn for this many ticks starts afresh at its own place.
constexpr std::int64_t kForgetAfter = 30;
// The tag's dark plate reaches this far round its words, so that it reads over the
// crowd, the seats and the apron's banners.
constexpr PlateMargin kTagPlate{2, 0};

struct Rgb {
    int r, g, b;
};

// A line of a label: its text, font and colour, and its middle's rows over the base row.
struct LabelLine {
    std::string text;
    plat::Font font;
    Rgb fill;
    int up;
    bool plate = false;
};

// One slot's meters as they are drawn this frame: the tag (when a rule gives one) over
// his name (unless the tag is his name) over the bars. A tag always comes with the name
// of the man it is about, so that it reads as his wherever the labels stand.
struct Label {
    int slot;
    std::vector<LabelLine> lines;
    LabelBox box;                // all of it, at its own place
    LabelBox bars;               // its lower part: the team marker, the bars
    float x = 0;                 // its point: its middle across and the row the bars hang from
    int row = 0;
};

int baseRow(int i) { return pZ[i] + whole(camY); }

// What a label remembers of the frame before: where the layout put it and where it was
// drawn on its way there, and how its size has held.
struct Remembered {
    std::int64_t tick = -kForgetAfter - 1;
    LabelMove target;
    float shownDx = 0, shownDy = 0;
    std::int64_t shrankAt = 0, grewAt = -kShrinksSoon - 1;   // the ticks it last shrank and grew
    std::int64_t shrunkFor = kShrunkAtLeast;   // how long it stays shrunk this time at least
    std::int64_t squeezedFor = 0;              // whole: ticks its whole has had no room
    std::int64_t roomFor = 0;                  // shrunk: ticks its whole has had room to grow
};
Remembered g_remembered[kSlotEntries];

const Remembered* remembered(int s) {
    const Remembered& r = g_remembered[s];
    return plat::tickCount() - r.tick <= kForgetAfter ? &r : nullptr;
}

// A filled bar; an empty or negative width draws nothing (a bar with no health left is
// empty, not a sliver left of its start).
void bar(int x, int y, int w, int h, Rgb c) {
    if (w <= 0) return;
    color(c.r, c.g, c.b);
    Rect(x, y, w, h, 1);
}

bool teamColours(int i) { return teams == 1 && pJob[i] == 0; }

// The bars of slot i hung from (px, row): px is his x, or where his label moved to.
void teamMarker(int i, float px, int row) {
    if (!teamColours(i)) return;
    const bool first = pTeam[i] == 1;
    const float x = px - kMarkerLeft, y = float(row - kMarkerUp);
    color(first ? 0 : 255, first ? 0 : 255, 255);
    Oval(x, y, kMarkerSize, kMarkerSize, 1);
    const int rim = first ? 0 : 55;
    color(rim, rim, 55);
    Oval(x, y, kMarkerSize, kMarkerSize, 0);
}

void healthBars(int i, float px, int row) {
    // High damage halves the health and doubles the pixels per point: a full bar is 50
    // wide either way.
    const int d = optLength == 0 ? 4 : 2;
    const int x0 = whole(px - kBarLeft), x1 = whole(px - kBarLeft + 1);
    const int top = row - kBarUp;
    bar(x0, top, maxHealth / d, 5, {130, 0, 0});
    bar(x1, top + 1, maxHealth / d - 1, 3, {200, 0, 0});
    // Green, or in a team match the team's colour.
    const bool first = pTeam[i] == 1;
    const Rgb dark = !teamColours(i) ? Rgb{0, 130, 0} : first ? Rgb{0, 0, 155} : Rgb{155, 155, 155};
    const Rgb light = !teamColours(i) ? Rgb{0, 200, 0} : first ? Rgb{0, 0, 255} : Rgb{255, 255, 255};
    bar(x0, top, pHealth[i] / d, 5, dark);
    bar(x1, top + 1, pHealth[i] / d - 2, 3, light);
}

void heatLine(int i, float px, int row) {
    const int x0 = whole(px - kBarLeft), y = row - kHeatUp;
    color(200, 100, 0);
    line(x0, y, whole(px - kBarLeft + kBarWidth - 1), y);
    if (pSpecial[i] == 1) color(255, int(std::trunc(plat::drawRnd(150, 230))), 0);
    else color(250, 230, 0);
    line(x0, y, whole(px - kBarLeft + pHeat[i] / 2), y);
    color(250, 150, 0);
    line(x0, y, whole(px - kBarLeft + 2), y);
}

void fallsCounter(int i) {
    if (pJob[i] != 0 || matchstate <= 0 || teams != 0) return;
    // Best of three counts towards two; most falls shows the leader in green.
    if (matchtype != 2 && matchtype != 3) return;
    const std::string count = std::to_string(pFallsFor[i]) + (matchtype == 2 ? "/2" : "");
    const Rgb c = matchtype == 3 && leader == i ? Rgb{0, 230, 0} : Rgb{255, 255, 255};
    setfont(font1);
    Outline(count, whole(pX[i]), baseRow(i) + kFallsDown, 0, 0, 0, c.r, c.g, c.b);
}

// Slot i's meters at their own place over point (x, row), with pTag[i] chosen anew; the
// tag's colours only for a frame to be drawn, for they flicker by the drawing's random
// numbers, which move only in the frames that are drawn.
Label labelOf(int i, float px, int row, bool coloured) {
    const SlotTag tag = coloured ? ChooseTag(i) : SlotTag{TagText(i)};
    pTag[i] = tag.text;
    const std::string name = pName[i].substr(0, kTagNameLength);
    Label l{i, {}, {}, {}, px, row};
    // The name hangs where the tag would hang alone; a tag goes on top of it.
    setfont(font4);
    const int nameHeight = plat::textHeight(name);
    setfont(font1);
    const int tagHeight = plat::textHeight(tag.text);
    if (tag.text != name) l.lines.push_back({name, font4, {kNameGrey, kNameGrey, kNameGrey}, kTagUp});
    if (!tag.text.empty()) {
        // A tag other than the name is on a plate of its own (an entrance's name is not).
        const bool plated = tag.text != name;
        const int up = plated ? kTagUp + (nameHeight + tagHeight + 1) / 2 : kTagUp;
        l.lines.push_back({tag.text, font1, {tag.r, tag.g, tag.b}, up, plated});
    }
    const int x = whole(px);
    for (const LabelLine& line : l.lines) {
        setfont(line.font);
        l.box = l.box.united(PlateBox(line.text, x, row - line.up, line.plate ? kTagPlate : PlateMargin{0, 0}));
    }
    const int x0 = whole(px - kBarLeft);
    l.bars = {std::min(x0, x - kMarkerLeft), row - kMarkerUp, x0 + kBarWidth, row - kHeatUp + 1};
    l.box = l.box.united(l.bars);
    setfont(font1);
    return l;
}

// The label drawn moved by (dx, dy), whole or shrunk to its bars.
void draw(const Label& l, float dx, float dy, bool small) {
    const int i = l.slot, row = l.row - whole(dy);
    const float x = l.x + dx;
    teamMarker(i, x, row);
    healthBars(i, x, row);
    heatLine(i, x, row);
    if (small) return;
    for (const LabelLine& line : l.lines) {
        setfont(line.font);
        if (line.plate) Plate(PlateBox(line.text, whole(x), row - line.up, kTagPlate));
        Outline(line.text, whole(x), row - line.up, 0, 0, 0, line.fill.r, line.fill.g, line.fill.b);
    }
    setfont(font1);
}

bool drawn(int layer) { return layer >= kFirstLayer && layer <= kLastLayer; }

LabelBox faceOf(int s) {
    const float scale = optBig != 0 ? kBigHeadLargest : 1.0f;
    const int x = whole(pHeadX[s]), y = whole(camY + pHeadY[s]);
    return {x - whole(kFaceHalfWidth * scale), y - whole(kFaceAbove * scale), x + whole(kFaceHalfWidth * scale),
            y + whole(kFaceBelow * scale)};
}

bool bodyRaised(int s) { return drawn(pBodyZ[s]) && whole(camY + pBodyY[s]) < baseRow(s) - kRaisedBody; }

LabelBox bodyOf(int s) {
    const int x = whole(pBodyX[s]), y = whole(camY + pBodyY[s]);
    return {x - kBodyCellWidth / 2, y - kBodyCellHeight / 2, x + kBodyCellWidth / 2, y + kBodyCellHeight / 2};
}

int drawnSlots() { return std::min(no_plays, kMaxPlays); }

}  // namespace

bool ShowsMeters(int i) { return optMeters == 2 || (optMeters == 1 && pJob[i] == 0); }

bool MetersOnCanvasLayers(int i) { return pZ[i] - 1 >= kFirstLayer && pZ[i] - 1 <= kLastLayer; }

bool SpecialViewWanted() {
    for (int s = 1; s <= drawnSlots(); ++s)
        if (ShowsMeters(s) && MetersOnCanvasLayers(s) && TagClosesViewIn(s)) return true;
    return false;
}

std::vector<LabelRequest> FiguresInView() {
    std::vector<LabelRequest> figures;
    for (int s = 1; s <= drawnSlots(); ++s) {
        if (drawn(pHeadZ[s])) figures.push_back({faceOf(s), s});
        // Not even his own label covers a man in the air: it would hide the lift.
        if (bodyRaised(s)) figures.push_back({bodyOf(s), -1});
    }
    return figures;
}

namespace {

// The part of the canvas the window shows.
LabelBox viewBox() {
    const ViewColumns columns = VisibleColumns();
    return {columns.left, 0, columns.right, plat::canvasHeight()};
}

// Whether the window shows slot s's head: a man out of the view has no label in it (a
// player's has his marker at its edge).
bool headInView(int s, const LabelBox& view) {
    const float x = pHeadX[s], row = camY + pHeadY[s];
    return x >= float(view.left) && x < float(view.right) && row >= float(view.top) && row < float(view.bottom);
}

// Where slot s's label hangs from this frame: over his head, or over his body held up in
// the air.
struct Point {
    float x, row;
};
Point pointOf(int s) {
    const float x = std::clamp(pX[s], pHeadX[s] - kHeadAside, pHeadX[s] + kHeadAside);
    const float standing = float(baseRow(s)), off = camY + pHeadY[s] + float(kHeadOverPoint) - standing;
    // Past the sway the label catches up with the head within as much again, and then
    // rides at its place over it.
    float row = standing;
    if (off > kSway) row += std::min(off, 2 * (off - kSway));
    if (off < -kSway) row += std::max(off, 2 * (off + kSway));
    if (bodyRaised(s)) row = std::min(row, camY + pBodyY[s] - float(kOverRaisedBody - kHeatUp));
    return {x, row};
}

// Moves a drawn place towards its target, kGlidePerTick a tick at most.
float glide(float from, int to, std::int64_t ticks) {
    const float most = float(kGlidePerTick * std::max<std::int64_t>(1, ticks));
    return from + std::clamp(float(to) - from, -most, most);
}

// How far a label is drawn from its own place: right, and up.
struct Offset {
    float dx, dy;
};

struct Layout {
    std::vector<Label> labels;
    std::vector<LabelMove> moves;   // where the layout puts each
    std::vector<Offset> shown;      // where each is drawn, on its way there
    std::vector<bool> wholeFits;    // whether each one's whole found room (LayOutLabels)
};

Layout layOut(bool coloured) {
    Layout l;
    const LabelBox view = viewBox();
    const LabelBox panel = ResultPanelBox();
    std::vector<LabelRequest> requests;
    for (int s = 1; s <= drawnSlots(); ++s) {
        if (!ShowsMeters(s) || !MetersOnCanvasLayers(s) || !headInView(s, view)) continue;
        const Remembered* before = remembered(s);
        const Point at = pointOf(s);
        Label label = labelOf(s, at.x, whole(std::round(at.row)), coloured);
        // A man whose label hangs below the view's foot is out of sight: so is his label.
        if (label.box.top >= view.bottom) continue;
        const int reach = std::max(0, (label.box.right - label.box.left) / 2 - kStaysOver);
        std::optional<LabelMove> last;
        if (before) last = before->target;
        const bool mayGrow =
            !before || (plat::tickCount() - before->shrankAt >= before->shrunkFor && before->roomFor >= kRoomAWhile);
        const bool keepsWhole = before && !before->target.small && before->squeezedFor < kSqueezedAtMost;
        requests.push_back({label.box, s, reach, kMostRise, kMostDrop, label.bars, last, mayGrow, keepsWhole});
        l.labels.push_back(std::move(label));
    }
    // The labels that stood whole in the frame before keep their places first, then those
    // shrunk to their bars, then the new ones; each in slot order. A label that has room
    // to grow again takes what the others leave, and does not push one that stood whole
    // out of its place.
    auto rank = [](const LabelRequest& r) { return !r.last ? 2 : r.last->small ? 1 : 0; };
    std::vector<size_t> order(requests.size());
    for (size_t n = 0; n < order.size(); ++n) order[n] = n;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rank(requests[a]) < rank(requests[b]); });
    std::vector<LabelRequest> ranked;
    for (size_t n : order) ranked.push_back(requests[n]);
    std::vector<LabelRequest> obstacles = FiguresInView();
    for (const LabelBox& line : HeadUpDisplayBoxes()) obstacles.push_back({line, -1});
    if (!panel.empty()) obstacles.push_back({panel, -1});
    std::vector<bool> fits;
    const std::vector<LabelMove> moves = LayOutLabels(ranked, obstacles, view, &fits);
    l.moves.resize(moves.size());
    l.wholeFits.resize(moves.size());
    for (size_t n = 0; n < order.size(); ++n) l.moves[order[n]] = moves[n], l.wholeFits[order[n]] = fits[n];
    for (size_t n = 0; n < l.labels.size(); ++n) {
        const LabelMove& m = l.moves[n];
        const Remembered* before = remembered(l.labels[n].slot);
        const std::int64_t ticks = before ? plat::tickCount() - before->tick : 0;
        l.shown.push_back(before ? Offset{glide(before->shownDx, m.dx, ticks), glide(before->shownDy, m.dy, ticks)}
                                 : Offset{float(m.dx), float(m.dy)});
    }
    // Nothing of a label shows on the result panel or peeks out from under it.
    for (size_t n = l.labels.size(); n-- > 0;) {
        const LabelBox& box = l.moves[n].small ? l.labels[n].bars : l.labels[n].box;
        if (!box.moved(whole(l.shown[n].dx), whole(l.shown[n].dy)).overlaps(panel)) continue;
        l.labels.erase(l.labels.begin() + std::ptrdiff_t(n));
        l.moves.erase(l.moves.begin() + std::ptrdiff_t(n));
        l.shown.erase(l.shown.begin() + std::ptrdiff_t(n));
        l.wholeFits.erase(l.wholeFits.begin() + std::ptrdiff_t(n));
    }
    return l;
}

void remember(const Layout& l) {
    const std::int64_t now = plat::tickCount();
    bool drawnNow[kSlotEntries] = {};
    for (size_t n = 0; n < l.labels.size(); ++n) {
        const int s = l.labels[n].slot;
        drawnNow[s] = true;
        const Remembered* before = remembered(s);
        Remembered r = before ? *before : Remembered{};
        const std::int64_t ticks = before ? now - before->tick : 0;
        const bool small = l.moves[n].small, wasSmall = before && before->target.small;
        if (small && !wasSmall) {
            // Squeezed out again soon after it grew: the crowd that did it is still about.
            const bool again = before && now - r.grewAt < kShrinksSoon;
            r.shrunkFor = again ? std::min(2 * r.shrunkFor, kShrunkAtMost) : kShrunkAtLeast;
            r.shrankAt = now;
            r.roomFor = 0;
        }
        if (!small && wasSmall) r.grewAt = now;
        if (small) r.roomFor = l.wholeFits[n] ? r.roomFor + ticks : 0;
        r.squeezedFor = small || l.wholeFits[n] ? 0 : r.squeezedFor + ticks;
        r.tick = now;
        r.target = l.moves[n];
        r.shownDx = l.shown[n].dx;
        r.shownDy = l.shown[n].dy;
        g_remembered[s] = r;
    }
    for (int s = 0; s < kSlotEntries; ++s)
        if (!drawnNow[s]) g_remembered[s] = {};
}

std::vector<PlacedMeters> g_drawn;

std::vector<PlacedMeters> placedOf(const Layout& l) {
    std::vector<PlacedMeters> placed;
    for (size_t n = 0; n < l.labels.size(); ++n) {
        const Label& label = l.labels[n];
        const bool small = l.moves[n].small;
        std::vector<std::string> texts;
        if (!small)
            for (const LabelLine& line : label.lines) texts.insert(texts.begin(), line.text);
        const LabelBox box = small ? label.bars : label.box;
        placed.push_back({label.slot, box.moved(whole(l.shown[n].dx), whole(l.shown[n].dy)), texts});
    }
    return placed;
}

}  // namespace

std::vector<PlacedMeters> LayOutMeters() { return placedOf(layOut(false)); }

const std::vector<PlacedMeters>& MetersDrawn() { return g_drawn; }

void ForgetLabelPlaces() {
    for (Remembered& r : g_remembered) r = {};
}

void StepLabels() { remember(layOut(false)); }

void DrawAllMeters() {
    const Layout l = layOut(true);
    remember(l);
    g_drawn = placedOf(l);
    for (size_t n = 0; n < l.labels.size(); ++n) draw(l.labels[n], l.shown[n].dx, l.shown[n].dy, l.moves[n].small);
    for (const Label& label : l.labels) fallsCounter(label.slot);
}

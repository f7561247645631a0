#include "match/draw/slot_meters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/draw/head_up_display.h"
#include "match/draw/label_layout.h"
#include "match/draw/slot_tags.h"
#include "platform/display.h"
#include "platform/random.h"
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

struct Rgb {
    int r, g, b;
};

// A line of a label: its text, font and colour, and its middle's rows over the base row.
struct LabelLine {
    std::string text;
    plat::Font font;
    Rgb fill;
    int up;
};

// One slot's meters as they are drawn this frame: the tag (when a rule gives one) over
// his name (unless the tag is his name) over the bars. A tag always comes with the name
// of the man it is about, so that it reads as his wherever the labels stand.
struct Label {
    int slot;
    std::vector<LabelLine> lines;
    LabelBox box;                // all of it, at its own place
};

int baseRow(int i) { return pZ[i] + whole(camY); }

LabelBox unite(const LabelBox& a, const LabelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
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

// Slot i's meters at their own place, with pTag[i] chosen anew.
Label labelOf(int i) {
    const SlotTag tag = ChooseTag(i);
    pTag[i] = tag.text;
    const std::string name = pName[i].substr(0, kTagNameLength);
    Label l{i, {}, {}};
    // The name hangs where the tag would hang alone; a tag goes on top of it.
    setfont(font4);
    const int nameHeight = plat::textHeight(name);
    setfont(font1);
    const int tagHeight = plat::textHeight(tag.text);
    if (tag.text != name) l.lines.push_back({name, font4, {kNameGrey, kNameGrey, kNameGrey}, kTagUp});
    if (!tag.text.empty()) {
        const int up = tag.text == name ? kTagUp : kTagUp + (nameHeight + tagHeight + 1) / 2;
        l.lines.push_back({tag.text, font1, {tag.r, tag.g, tag.b}, up});
    }
    const int row = baseRow(i), x = whole(pX[i]);
    for (const LabelLine& line : l.lines) {
        setfont(line.font);
        const int w = plat::textWidth(line.text), h = plat::textHeight(line.text);
        const int left = textalign(x, w, 1), top = textalign(row - line.up, h, 1);
        // Outline draws a pixel round the text.
        l.box = unite(l.box, {left - 1, top - 1, left + w + 1, top + h + 1});
    }
    const int x0 = whole(pX[i] - kBarLeft);
    l.box = unite(l.box, {std::min(x0, x - kMarkerLeft), row - kMarkerUp, x0 + kBarWidth, row - kHeatUp + 1});
    setfont(font1);
    return l;
}

void draw(const Label& l, const LabelMove& move) {
    const int i = l.slot, row = baseRow(i) - move.dy;
    const float x = pX[i] + float(move.dx);
    teamMarker(i, x, row);
    healthBars(i, x, row);
    heatLine(i, x, row);
    for (const LabelLine& line : l.lines) {
        setfont(line.font);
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

struct Layout {
    std::vector<Label> labels;
    std::vector<LabelMove> moves;
};

// The part of the canvas the window shows.
LabelBox viewBox() {
    const ViewColumns columns = VisibleColumns();
    return {columns.left, 0, columns.right, plat::canvasHeight()};
}

Layout layOut() {
    Layout l;
    const LabelBox view = viewBox();
    std::vector<LabelRequest> requests;
    for (int s = 1; s <= drawnSlots(); ++s) {
        if (!ShowsMeters(s) || !MetersOnCanvasLayers(s)) continue;
        Label label = labelOf(s);
        // A man whose label hangs below the view's foot is out of sight: so is his label.
        if (label.box.top >= view.bottom) continue;
        const int reach = std::max(0, (label.box.right - label.box.left) / 2 - kStaysOver);
        requests.push_back({label.box, s, reach});
        l.labels.push_back(std::move(label));
    }
    std::vector<LabelRequest> obstacles = FiguresInView();
    for (const LabelBox& line : HeadUpDisplayBoxes()) obstacles.push_back({line, -1});
    l.moves = LayOutLabels(requests, obstacles, view);
    return l;
}

}  // namespace

std::vector<PlacedMeters> LayOutMeters() {
    const Layout l = layOut();
    std::vector<PlacedMeters> placed;
    for (size_t n = 0; n < l.labels.size(); ++n) {
        const LabelMove& m = l.moves[n];
        std::vector<std::string> texts;
        for (const LabelLine& line : l.labels[n].lines) texts.insert(texts.begin(), line.text);
        placed.push_back({l.labels[n].slot, l.labels[n].box.moved(m.dx, m.dy), texts});
    }
    return placed;
}

void DrawAllMeters() {
    const Layout l = layOut();
    for (size_t n = 0; n < l.labels.size(); ++n) draw(l.labels[n], l.moves[n]);
    for (const Label& label : l.labels) fallsCounter(label.slot);
}

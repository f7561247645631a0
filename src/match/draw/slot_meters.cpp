#include "match/draw/slot_meters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "match/draw/arena_drawing.h"
#include "match/draw/label_layout.h"
#include "match/draw/outline.h"
#include "match/draw/slot_tags.h"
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

constexpr int kFirstLayer = 0, kLastLayer = 600;

// Rows and columns of a slot's meters against the point they hang from (pX, its layer's
// row): the team marker from 28 left and 62 up, the 50-wide bar 60 up, the heat line 55
// up, the tag centred 68 up, the falls counter 60 down.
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

// The name over a bar with no tag of its own: the small font, in a pale grey that leaves
// the tags' colours to the tags.
constexpr int kNameGrey = 210;

struct Rgb {
    int r, g, b;
};

// One slot's meters as they are drawn this frame.
struct Label {
    int slot;
    SlotTag tag;                 // the tag, or the slot's name when no rule holds
    plat::Font font;
    int textX;                   // the text's centre, kept inside the canvas for a tag
    LabelBox box;                // everything of it that is on the canvas
};

int baseRow(int i) { return pZ[i] + whole(camY); }

LabelBox clip(const LabelBox& b) {
    return {std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, plat::canvasWidth()),
            std::min(b.bottom, plat::canvasHeight())};
}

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

void teamMarker(int i, int row) {
    if (!teamColours(i)) return;
    const bool first = pTeam[i] == 1;
    const float x = pX[i] - kMarkerLeft, y = float(row - kMarkerUp);
    color(first ? 0 : 255, first ? 0 : 255, 255);
    Oval(x, y, kMarkerSize, kMarkerSize, 1);
    const int rim = first ? 0 : 55;
    color(rim, rim, 55);
    Oval(x, y, kMarkerSize, kMarkerSize, 0);
}

void healthBars(int i, int row) {
    // High damage halves the health and doubles the pixels per point: a full bar is 50
    // wide either way.
    const int d = optLength == 0 ? 4 : 2;
    const int x0 = whole(pX[i] - kBarLeft), x1 = whole(pX[i] - kBarLeft + 1);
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

void heatLine(int i, int row) {
    const int x0 = whole(pX[i] - kBarLeft), y = row - kHeatUp;
    color(200, 100, 0);
    line(x0, y, whole(pX[i] - kBarLeft + kBarWidth - 1), y);
    if (pSpecial[i] == 1) color(255, int(std::trunc(plat::drawRnd(150, 230))), 0);
    else color(250, 230, 0);
    line(x0, y, whole(pX[i] - kBarLeft + pHeat[i] / 2), y);
    color(250, 150, 0);
    line(x0, y, whole(pX[i] - kBarLeft + 2), y);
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

// Slot i's meters at their own place, with pTag[i] chosen anew. A tag of a wrestler
// walking in from the side of the hall, still off the canvas, slides in with him but is
// never cut by the canvas edge; his name over a bar goes where the bar goes.
Label labelOf(int i) {
    Label l{i, ChooseTag(i), font1, whole(pX[i]), {}};
    pTag[i] = l.tag.text;
    const bool named = l.tag.text.empty();
    if (named) {
        // Two bars side by side say whose they are.
        l.tag.text = pName[i].substr(0, kTagNameLength);
        l.tag.r = l.tag.g = l.tag.b = kNameGrey;
        l.font = font4;
    }
    setfont(l.font);
    const int w = plat::textWidth(l.tag.text), h = plat::textHeight(l.tag.text);
    const int half = w / 2 + 1, width = plat::canvasWidth();
    if (!named && half * 2 < width) l.textX = std::clamp(l.textX, half, width - half);
    const int row = baseRow(i);
    // Outline draws the text from (x - w/2, y - h/2) with a pixel round it.
    const LabelBox text{l.textX - w / 2 - 1, row - kTagUp - h / 2 - 1, l.textX - w / 2 + w + 1,
                        row - kTagUp - h / 2 + h + 1};
    const int x0 = whole(pX[i] - kBarLeft);
    const LabelBox meters{std::min(x0, whole(pX[i]) - kMarkerLeft), row - kMarkerUp, x0 + kBarWidth,
                          row - kHeatUp + 1};
    l.box = unite(clip(text), clip(meters));
    return l;
}

void draw(const Label& l, int lift) {
    const int i = l.slot, row = baseRow(i) - lift;
    teamMarker(i, row);
    healthBars(i, row);
    heatLine(i, row);
    setfont(l.font);
    Outline(l.tag.text, l.textX, row - kTagUp, 0, 0, 0, l.tag.r, l.tag.g, l.tag.b);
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
    std::vector<int> lifts;
};

Layout layOut() {
    Layout l;
    std::vector<LabelRequest> requests;
    for (int s = 1; s <= drawnSlots(); ++s) {
        if (!ShowsMeters(s) || !MetersOnCanvasLayers(s)) continue;
        l.labels.push_back(labelOf(s));
        requests.push_back({l.labels.back().box, s});
    }
    l.lifts = LayOutLabels(requests, FiguresInView(), 0);
    return l;
}

}  // namespace

std::vector<PlacedMeters> LayOutMeters() {
    const Layout l = layOut();
    std::vector<PlacedMeters> placed;
    for (size_t n = 0; n < l.labels.size(); ++n) placed.push_back({l.labels[n].slot, l.labels[n].box.raised(l.lifts[n])});
    return placed;
}

void DrawAllMeters() {
    const Layout l = layOut();
    for (size_t n = 0; n < l.labels.size(); ++n) draw(l.labels[n], l.lifts[n]);
    for (const Label& label : l.labels) fallsCounter(label.slot);
}

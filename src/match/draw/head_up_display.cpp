#include "match/draw/head_up_display.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "match/draw/camera.h"
#include "match/draw/match_over_panel.h"
#include "match/draw/plate.h"
#include "platform/display.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"
#include "state/image_catalogue.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

constexpr int kClockY = 8, kWarningY = 30, kCounterY = 26, kFootY = 393;
// A warning shown with a counter goes on the row under it rather than over it.
constexpr int kWarningUnderCounterY = 46;
constexpr int kWarnFirstSeconds = 10;   // a warning shows for the first seconds of its minute
constexpr int kFiveMinutes = 5;
// The running match's lines stand on dark plates once the camera looks down the arena,
// which brings the crowd and its fans' signs up behind them (at rest they stand over the
// dark top of the hall); the plates darken as it looks down, fully this far down.
constexpr PlateMargin kLinePlate{4, 0};
constexpr float kPlateFullyDown = 40.0f;

// The middle of the view, wherever the camera has panned.
int centre() { return ViewCentreX(); }

// Flickering fills, rolled again every drawn frame on the drawing's own stream.
int flicker(float low, float high) { return static_cast<int>(plat::drawRnd(low, high)); }

void line(const std::string& t, int x, int y, int r, int g, int b) { Outline(t, x, y, 0, 0, 0, r, g, b); }

struct Fill {
    int r, g, b;
};

// A line of the running match, in font1 on the view's middle; its fill is rolled when
// it is drawn.
struct RunningLine {
    std::string text;
    int y;
    Fill (*fill)();
};

std::string nameOf(int s) { return InTable(pName, s) ? pName[s] : std::string(); }

std::string clockText() { return std::to_string(rMins) + (rSecs < 10 ? " : 0" : " : ") + std::to_string(rSecs); }

// The counters of a running match, in the order they are drawn.
std::vector<RunningLine> counters() {
    std::vector<RunningLine> lines;
    if (matchstate != 1) return lines;
    constexpr auto yellow = [] { return Fill{255, 255, 0}; };
    auto say = [&](const std::string& t, int y) { lines.push_back({t, y, yellow}); };
    if (teams == 0 && matchtype == kTypeElimination && no_wrestlers > 2)
        say(std::to_string(guysleft) + " Wrestlers Remaining", kCounterY);
    if (teams > 0 && matchtype == kTypeElimination)
        say(std::to_string(guysleft1) + " Vs " + std::to_string(guysleft2), kCounterY);
    if (teams > 0 && (matchtype == kTypeTwoFalls || matchtype == kTypeMostFalls))
        say(std::to_string(tmFallsFor[1]) + " - " + std::to_string(tmFallsFor[2]), kCounterY);
    if (teams == 0 && matchtype == kTypeMostFalls && leader > 0)
        say(nameOf(leader) + " is leading (" + std::to_string(Lookup(tmFallsFor, leader)) + ")", kCounterY);
    if (matchtype == kTypeLastFall && leader > 0 && teams == 0) say(nameOf(leader) + " is leading", kCounterY);
    if (matchtype == kTypeLastFall && leader > 0 && teams > 0) say(nameOf(leader) + "'s team is leading", kFootY);
    return lines;
}

// The warnings of the minute before a time limit, the blast or the gas.
std::vector<RunningLine> warnings(int y) {
    std::vector<RunningLine> lines;
    if (matchstate != 1 || rSecs >= kWarnFirstSeconds) return lines;
    constexpr auto grey = [] {
        const int g = flicker(155, 255);
        return Fill{g, g, g};
    };
    if (timelim > kFiveMinutes && rMins == timelim - kFiveMinutes) lines.push_back({"5 minutes remaining!", y, grey});
    if (timelim > 0 && rMins == timelim - 1) lines.push_back({"1 minute remaining!", y, grey});
    if (blasttim > 0 && rMins == blasttim - 1)
        lines.push_back({"1 minute until the BLAST!", y, [] { return Fill{255, flicker(55, 155), 0}; }});
    if (gastim > 0 && rMins == gastim - 1)
        lines.push_back({"1 minute until the GAS!", y, [] { return Fill{0, flicker(155, 255), 0}; }});
    return lines;
}

// Every line of the running match this frame, in drawing order: the clock, the warnings
// and the counters.
std::vector<RunningLine> runningLines() {
    std::vector<RunningLine> lines;
    if (paused == 0 && matchstate > 0)
        lines.push_back({clockText(), kClockY, [] {
                             const bool timeUp = timelim > 0 && rMins == timelim;
                             return timeUp ? Fill{255, 0, 0} : Fill{255, 255, 255};
                         }});
    const std::vector<RunningLine> counted = counters();
    const bool counterOnTop =
        std::any_of(counted.begin(), counted.end(), [](const RunningLine& l) { return l.y == kCounterY; });
    for (RunningLine& l : warnings(counterOnTop ? kWarningUnderCounterY : kWarningY)) lines.push_back(l);
    lines.insert(lines.end(), counted.begin(), counted.end());
    return lines;
}

// Before the bell only: after it the result panel gives a title match's or a story
// scene's line a place of its own.
void banners() {
    if (matchstate != 0) return;
    setfont(font2);
    auto say = [](const std::string& t, int x, int y) { line(t, x, y, 255, flicker(130, 230), 0); };
    if (champLine == kNoTitle && promo == kMillionPromo) say("$1'000'000 is on the line!!!", centre(), 26);
    if (champLine != kNoTitle) {
        plat::drawImage(gBigBelt1, static_cast<float>(wide(158)), 296.0f, 0);
        say("Championship Match!", centre(), 300);
    }
}

}  // namespace

std::vector<LabelBox> HeadUpDisplayBoxes() {
    std::vector<LabelBox> boxes;
    setfont(font1);
    for (const RunningLine& l : runningLines()) boxes.push_back(PlateBox(l.text, centre(), l.y, kLinePlate));
    return boxes;
}

void HeadUpDisplay() {
    setfont(font1);
    const std::vector<RunningLine> lines = runningLines();
    // Every plate first: two lines of one minute share a row, and one plate over the
    // other's words would dim them.
    const float plate = kPlateAlpha * std::clamp(-camY / kPlateFullyDown, 0.0f, 1.0f);
    if (plate > 0.0f)
        for (const RunningLine& l : lines) Plate(PlateBox(l.text, centre(), l.y, kLinePlate), plate);
    for (const RunningLine& l : lines) {
        const Fill f = l.fill();
        line(l.text, centre(), l.y, f.r, f.g, f.b);
    }
    banners();
    MatchOverPanel();
}

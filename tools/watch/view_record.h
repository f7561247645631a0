// What a watcher of a match sees of its men, frame by frame: where the camera looks, where
// each man's head is on the canvas and where his label stands; and the figures that say
// whether the labels and the camera can be followed. The watch program prints them for
// whole matches; the tests bound them on kept ones.
#pragma once

#include <string>
#include <vector>

#include "match/draw/label_layout.h"

struct ManSeen {
    int slot = 0;
    float headX = 0, headRow = 0;   // the middle of his head on the canvas
    float left = 0, right = 0;      // the columns his figure covers: head, body and middle
    bool inView = false;            // his head or body within the columns and rows the window shows
    bool labelled = false;
    LabelBox label;                 // where his label stood, when labelled
    bool named = false;             // his label showed his name (or a tag), not its bars alone
};

struct FrameSeen {
    long long tick = 0;             // match ticks since the set-up
    float camX = 0, camRow = 0;     // cam and camY
    std::vector<ManSeen> men;       // every wrestler still in the arena (not backstage)
};

// The frame just drawn, as the last drawn frame left the globals and the labels.
FrameSeen SeeFrame(long long tick);

// A label's distance from its man's head: the rows or columns (the larger) between its
// box and his head, 0 where the label touches or covers the top of his head.
int LabelDistance(const ManSeen& man);

// Whether his label stands over him: he is in view and the label's columns and his
// figure's meet.
bool LabelOverHisMan(const ManSeen& man);

struct ViewFigures {
    double minutes = 0;                              // match time watched
    long long labelFrames = 0;                       // one label in one frame
    int distanceMedian = 0, distanceP90 = 0, distanceP99 = 0;
    long long hops = 0;                              // see kHopRows
    long long renamings = 0;                         // a still man's label showing or hiding its name
    long long nameToggles = 0;                       // any label showing or hiding its name
    long long noManUnder = 0;                        // labels not over their man
    int largePans = 0, largePansReversed = 0;        // see kLargePan
    double hopsPerMinute() const { return minutes > 0 ? hops / minutes : 0; }
    double renamingsPerMinute() const { return minutes > 0 ? renamings / minutes : 0; }
    double nameTogglesPerMinute() const { return minutes > 0 ? nameToggles / minutes : 0; }
    double largePansPerMinute() const { return minutes > 0 ? largePans / minutes : 0; }
    double noManUnderShare() const { return labelFrames > 0 ? double(noManUnder) / double(labelFrames) : 0; }
};

// A hop: a label's bars (the foot of its box, its middle across) moving this far from one
// drawn frame to the next while neither its man's head (kStillMan) nor the camera moved.
// A label that shows or hides its name over bars that stay put is not a hop but a
// renaming.
constexpr int kHopRows = 15;
constexpr float kStillMan = 3.0f;
// A large pan: the camera moving this far on one axis without turning back or stopping
// for longer than kPanPause frames; turned back when the next large pan on that axis,
// the other way, starts within kTurnBackTicks of its end.
constexpr float kLargePan = 40.0f;
constexpr int kPanPause = 10;
constexpr int kTurnBackTicks = 60;

// The figures of consecutive drawn frames of one match, one tick apart.
ViewFigures MeasureView(const std::vector<FrameSeen>& frames);

// The figures as lines of text for a person.
std::string DescribeView(const ViewFigures& f);

// The tournament browser (screen 16), the hub of a career: the 48 rounds as a strip in
// twelve tiers that the player scrolls with Left and Right and that glides back to the
// slot's round, the round's title and the host's line, and Play, which applies the round
// to the match settings and starts the match. Backspace restarts the run and E toggles
// expert mode; neither is named on the help line.
#pragma once

#include "career/career_keys.h"

constexpr int kStripStart = 450;        // the strip offset on entry, and its upper bound
constexpr int kStripEnd = -1220;        // its lower bound: round 48 at x 730
constexpr int kStripLeadIn = 150;       // the first tick puts the strip this far short of the round
constexpr int kBrowsePause = 60;        // ticks after Left or Right before the strip glides back
constexpr int kScrollStep = 10, kGlideStep = 5;

// The strip offset at which round r's number sits at x 300.
constexpr int StripTarget(int round) { return 750 - 50 * round; }
// Where round i's number and tier t's plate stand on a strip at offset o.
constexpr int RoundX(int o, int i) { return o - 400 + 50 * (i - 1); }
constexpr int TierX(int o, int t) { return o - 325 + 200 * (t - 1); }

struct TournamentBrowser {
    int offset = kStripStart;
    int target = 0;   // set on entry and while drawing, from the round ringed
    int browse = 0;   // ticks until the strip glides again
    RepeatCounter repeat;

    // False when the slot has no wrestler to play with, or holds one only in memory (a
    // new career whose save did not land): the screen then goes back.
    bool open();
    // A slot at round 0 or 1 starts its run at round 1, won so far, nothing played.
    void StartAtRoundOne();
    void tick(const CareerKeys& keys);
    void leave();
    void draw();
};

void Career();

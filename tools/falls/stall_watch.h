// The stalls of a running match: the ways a match of computer wrestlers can stop going
// anywhere without anything being wrong with its rules. A man or a referee walking on
// the spot; two men in each other's reach who neither face each other nor fight; a slot
// going through the ropes and back again and again. The ledger reports them, and the
// tests that play scenes to their end ask it whether a scene stalled.
#pragma once

#include <vector>

// A stall is reported once it has lasted this long, a second or five.
constexpr int kStallTicks = 300;
// A slot is walking on the spot while he stays within this of where the stay began.
constexpr float kOnTheSpotReach = 2.0f;
// Rope crossings in a row, with nothing but standing and walking between them, that
// make a stall.
constexpr int kCrossingsInARow = 4;

enum class StallKind { OnTheSpot, NotFighting, Crossings };

struct Stall {
    StallKind kind;
    int slot = 0;
    bool referee = false;  // the slot is a referee's
    int other = 0;       // the second man of a pair
    int start = 0, end = 0;
    int length = 0;      // walking ticks on the spot, ticks of the pair in reach, crossings
    float x = 0, depth = 0;   // where it began
    int apart = 0;            // of a pair's ticks, those it was not face to face
};

// A new match: every run forgotten, no stall found yet.
void StallWatchStart();
// After every match tick, the tick counted from the match's set-up.
void StallWatchTick(int tick);
// The match is over (or given up): runs still open are closed and reported if long enough.
void StallWatchEnd();

// The stalls found so far in this match, each once, in the order they closed.
const std::vector<Stall>& Stalls();
// How many of one kind, or of those only the referees'.
int StallsOf(StallKind kind, bool referees = false);
const char* StallName(StallKind kind);

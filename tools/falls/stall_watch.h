// The stalls of a running match: the ways a match of computer wrestlers can stop going
// anywhere without anything being wrong with its rules. A man or a referee walking on
// the spot; two men in each other's reach who neither face each other nor fight; a slot
// going through the ropes and back again and again; two men on their feet who land no
// blow on each other for long, wherever they stand; a man on his feet behind the crowd
// barrier, among the crowd, out of everyone's reach, however briefly; and a man on his
// feet whose facing flips tick after tick, a sprite that reads as a flicker. The ledger
// reports them, and the tests that play scenes to their end ask it whether a scene
// stalled.
#pragma once

#include <string>
#include <vector>

// A stall is reported once it has lasted this long, a second or five.
constexpr int kStallTicks = 300;
// Rope crossings in a row, with nothing but standing and walking between them, that
// make a stall.
constexpr int kCrossingsInARow = 4;
// Two men of two sides still in the match who land no blow on each other for long while
// both stand: a run's clock counts the ticks in which neither lies, each as one over the
// number of men the one of them with more opponents may fight (in a battle royal of eight
// a pair's tick counts a seventh: each man's attention is shared among seven), and the
// run is long at three minutes of that clock. The farthest apart two men can stand, from
// one end of the floor to the other and from its back to its front, the slowest healthy
// walk (a step of a pixel across, half a pixel in depth) covers in under forty seconds,
// with the ropes' two crossings in under forty-five; a weak man's halved walk in a minute
// and a half. In 5,300 ordinary matches (2,000 battle royals of eight and 300 of every
// other row of the match set-up's list) the longest run came to 1.3 minutes, in a battle
// royal, and to 0.8 in the others; a man held where nobody could reach him ran up 110.
constexpr int kNoBlowTicks = 3 * 3600;
// A man on his feet who turns on this many ticks in a row, a second of them, flickers: a
// turn is for a reason, and no reason lasts a single tick.
constexpr int kFlickerTicks = 60;

enum class StallKind { OnTheSpot, NotFighting, Crossings, NoBlows, BehindTheBarrier, Flicker };

struct Stall {
    StallKind kind;
    int slot = 0;
    bool referee = false;  // the slot is a referee's
    int other = 0;       // the second man of a pair
    int start = 0, end = 0;
    int length = 0;      // walking ticks on the spot, ticks of the pair in reach, crossings,
                         // ticks of the pair with no blow between them and neither lying,
                         // ticks behind the barrier, turns in a row
    float x = 0, depth = 0;   // where it began; for no blows, where the first man last stood
    int apart = 0;            // of a pair's ticks in reach, those it was not face to face
    float otherX = 0, otherDepth = 0;   // for no blows, where the second man last stood
    float deepest = 0;                  // behind the barrier, the furthest back he stood
};

// A new match: every run forgotten, no stall found yet, no blow counted. From here to
// StallWatchEnd the watch hears every blow the game deals (through the harm door's hook,
// passing each on to a hook set before it).
void StallWatchStart();
// After every match tick, the tick counted from the match's set-up.
void StallWatchTick(int tick);
// The match is over (or given up): runs still open are closed and reported if long enough.
void StallWatchEnd();

// The stalls found so far in this match, each once, in the order they closed.
const std::vector<Stall>& Stalls();
// How many of one kind, or of those only the referees'.
int StallsOf(StallKind kind, bool referees = false);
// The blows one wrestler landed on another in this match.
int BlowsLanded();
// The longest run, closed or still open, in which two men on their feet landed no blow on
// each other, in ticks of the run's clock (kNoBlowTicks).
int LongestWithoutABlow();
const char* StallName(StallKind kind);
// One stall in a line, as the ledger and the soak print it: its kind, its slot (and the
// pair's second man), its ticks, where it began, and its length in its own unit.
std::string StallText(const Stall& stall);

// A player who walks out of the ring and stays out there, for the ledger's --player-out:
// the keyboard on the first wrestler (in a tag match on a team's legal man, team 1's
// unless told), held through the headless platform's keys as a real keyboard's are,
// walks him over the ropes of one side and stands him on that floor, or presses him on
// to the wall beyond it, or lets go as the crossing takes him out and stands where it
// leaves him, or walks him up a side floor to the railing row. The match is watched for
// the first blow a wrestler lands on him once he has stepped out, and for the rope
// crossings of the men who may fight him until then.
// Or he comes back: he stands where the crossing leaves him for a while, then holds the
// arrows towards the ring whenever he is on his feet outside and lets go whenever he is
// in the ring or down, and the match is watched until he stands in the ring.
#pragma once

#include <string>

enum class OutSide { Left, Right, Front };

// Where he stands once out: past the floor's edge, clear of the crossing's landing; on at
// the wall, the way out held for good; or where the crossing leaves him, every key let
// go as it takes him out (at a side, level with the man who follows him over the ropes);
// or, at a side, past the floor's edge and then up the floor until a step up gets him
// nowhere (the railing row, where the arena has it), where he stands.
// ComesBack: where the crossing leaves him, until he turns back for the ring.
enum class OutStay { PastTheEdge, AtTheWall, WhereHeLands, AtTheRailing, ComesBack };

// Coming back, he stands out there this long after he stepped out before he turns back.
constexpr int kStandsBeforeComingBack = 600;

struct PlayerOutPlan {
    OutSide side = OutSide::Left;
    OutStay stay = OutStay::PastTheEdge;
    int team = 1;   // in a tag match, the side whose legal man he plays
};
// "left", "right" or "front", each alone, with "-wall", with "-landing" or with "-back";
// "left-railing" or "right-railing"; false for anything else.
bool ReadPlayerOut(const std::string& text, PlayerOutPlan& plan);

// What a match with a player outside came to.
struct PlayerOutRun {
    int steppedOut = 0;   // the tick he first stood out of the ring, 0 if he never did
    int struck = 0;       // ticks from then to the first blow on him, 0 for none
    int crossings = 0;    // rope crossings begun till then by the men who may fight him
    // Coming back: the tick he first held the way in, and the ticks from then until he
    // stood in the ring, 0 for never.
    int turnedBack = 0;
    int backIn = 0;
};

// The player's slot of the match as set up (before SetUpMatch): slot 1, or in a tag
// match the slot set-up makes the plan's team's legal man.
int PlayersSlot(const PlayerOutPlan& plan);
// A new match: the keyboard put on that slot, every key let go, the watch cleared, and
// the harm door's hook taken (passing each note on to the hook set before).
void PlayerOutStart(const PlayerOutPlan& plan, int slot);
// After every match tick: the keys for the next, and the watch.
void PlayerOutTick(int tick);
// The run as it stands after the last tick.
const PlayerOutRun& PlayerOutSoFar();
// Whether the run has come to what it watches for: the first blow on him, or, coming
// back, his standing in the ring.
bool PlayerOutDone();
// The keys let go and the hook given back; the run as it stands.
PlayerOutRun PlayerOutEnd();

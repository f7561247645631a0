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
// Or he holds an arrow towards the ring where it takes him nowhere (at a corner of the
// front floor, or up a side floor's edge), and the match is watched until a blow lands
// on him or he stands in the ring. Or he turns the computer to and fro: walking away from
// the ring but making for it whenever a man who may fight him comes near, or by turns
// making for the ring, standing, walking away and standing. Or he stands where he lands,
// and the match is watched from his first rise after a knock-down out there.
// Or he keeps at something that gets him nowhere, for the whole run: taps of the arrows
// in where he lands, or creeping by such taps from a far end of the front floor, or
// dipping into the ring and straight out again, or sitting on a back corner post he
// climbed from inside the ring; the match is watched for every blow on him, the first and
// the longest stretch he goes unfought, and for his standing in the ring.
#pragma once

#include <string>

enum class OutSide { Left, Right, Front };

// Where he stands once out: past the floor's edge, clear of the crossing's landing; on at
// the wall, the way out held for good; or where the crossing leaves him, every key let
// go as it takes him out (at a side, level with the man who follows him over the ropes);
// or, at a side, past the floor's edge and then up the floor until a step up gets him
// nowhere (the railing row, where the arena has it), where he stands.
// ComesBack: where the crossing leaves him, until he turns back for the ring.
// AtTheCorner: out over the front ropes, along the front floor against the apron to its
// left or right corner (the plan's side), past the ropes' end, where Up takes him nowhere;
// from then on Up held whenever he is on his feet outside.
// UpTheEdge: where the crossing leaves him at a side, then the arrow in and Up held
// whenever he is on his feet outside: he walks up the floor's edge, short of the ropes'
// push, and stands at its back.
// Toggles: at a side, on to the wall, or down the front floor away from the ring, but
// making for the ring (the arrows that take him in) whenever a man who may fight him is
// within kComesNear of him.
// Dithers: where the crossing leaves him, then by turns kDitherTicks making for the ring,
// standing, walking away from it and standing.
// Rises: where the crossing leaves him, every key let go; the watch starts once he first
// stands up outside after a knock-down.
// Taps, Mashes: where the crossing leaves him, then the arrows in (fight_setup/arrows_in.h)
// pressed kTapHeld ticks in every kTapEvery, or kMashHeld on and as many off, whenever he
// is on his feet outside, wherever that is.
// Creeps: out over the front ropes, along the front floor to the wall at its left or
// right end (the plan's side), then tapping as Taps does.
// Dips: where the crossing leaves him for kDipStands, then the arrows in until he stands
// in the ring, and at once the way out again, over and over.
// Perches: from inside the ring, into the back corner of the plan's side and up the post
// there, every key let go once he sits on it; back in the ring on his feet (knocked off,
// say), to the post again, and from outside, the arrows in.
enum class OutStay {
    PastTheEdge,
    AtTheWall,
    WhereHeLands,
    AtTheRailing,
    ComesBack,
    AtTheCorner,
    UpTheEdge,
    Toggles,
    Dithers,
    Rises,
    Taps,
    Mashes,
    Creeps,
    Dips,
    Perches
};

// Coming back, he stands out there this long after he stepped out before he turns back.
constexpr int kStandsBeforeComingBack = 600;
// At a corner of the front floor he stands this far from the middle, where the front
// apron runs on past the ropes' ends.
constexpr float kCornerX = 240;
// Toggling, he makes for the ring while a man who may fight him is this near.
constexpr float kComesNear = 120;
// Dithering, each of his four turns lasts this long.
constexpr int kDitherTicks = 20;
// Tapping, he presses the arrows in this long in every so many ticks; mashing, this long
// on and as long off.
constexpr int kTapHeld = 2, kTapEvery = 25;
constexpr int kMashHeld = 4;
// Dipping, he stands where he lands this long before he makes for the ring again.
constexpr int kDipStands = 120;

struct PlayerOutPlan {
    OutSide side = OutSide::Left;
    OutStay stay = OutStay::PastTheEdge;
    int team = 1;   // in a tag match, the side whose legal man he plays
};
// "left", "right" or "front", each alone, with "-wall", with "-landing", with "-back", with
// "-toggle", with "-dither", with "-rises", with "-tap", with "-mash" or with "-dip";
// "left-railing", "right-railing", "left-edge", "right-edge", "left-perch", "right-perch",
// "left-corner", "right-corner", "left-creep" or "right-creep" (the front floor's); false
// for anything else.
bool ReadPlayerOut(const std::string& text, PlayerOutPlan& plan);

// What a match with a player outside came to.
struct PlayerOutRun {
    int steppedOut = 0;   // the tick he first stood out of the ring, 0 if he never did
    int struck = 0;       // ticks from then to the first blow on him, 0 for none
    int crossings = 0;    // rope crossings begun till then by the men who may fight him
    // Coming back, or pressing in where it takes him nowhere: the tick he first held the
    // way in, and the ticks from then until he stood in the ring, 0 for never.
    int turnedBack = 0;
    int backIn = 0;
    // Rising: the tick he first stood up outside after a knock-down, 0 if he never did; the
    // blow counted as struck is the first after it, from it.
    int rose = 0;
    // Keeping at it: the tick he first sat on the post, 0 if he never did (perching, the
    // watch counts from it); the blows on him from the watch's start, the longest stretch
    // of it without one (to the last blow, or to the run's end), and the ticks from its
    // start until he first stood in the ring, 0 for never.
    int perched = 0;
    int blows = 0;
    int unfought = 0;
    int inTheRing = 0;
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
// Whether the run has come to what it watches for: the first blow on him (rising, the
// first after he rose), or, coming back, his standing in the ring, or, pressing in where
// it takes him nowhere, either; keeping at it, his elimination or his tag out.
bool PlayerOutDone();
// The plan holds an arrow towards the ring where it takes him nowhere: at a corner of the
// front floor, or up a side floor's edge.
bool PressesWhereItTakesHimNowhere(const PlayerOutPlan& plan);
// The plan keeps at something for the whole run: tapping, mashing, creeping, dipping or
// perching.
bool KeepsAtIt(const PlayerOutPlan& plan);
// The tick the watch counts from: his rise, where he rises, his first sitting on the post,
// where he perches, else his stepping out (0 if that has not come yet).
int PlayerOutFrom();
// The keys let go and the hook given back; the run as it stands after the last tick
// (keeping at it, the stretch since the last blow counted in the longest unfought).
PlayerOutRun PlayerOutEnd();

// A wrestler's pose as rows by tick. A pose is the cells a row sets on one wrestler: his
// frame, his place across and in depth, his layer and his facing, each measured from an
// origin; kKeep in a cell leaves that value as it was. A row applies from its first tick
// on (T >= from), and may name an action that runs once, on that tick. That is the one
// convention of every row by tick: these, a move card's rows (moves/move_card.h), the
// stage tables (state/stage_rows.h) and the hold engine's settled pose and wrench
// (moves/hold_engine.h) all name the first tick a row shows on, so a row moves from one
// table to another with its number as it stands. The animation states outside
// the grapples (strikes, entrances, rope crossings, climbs, the apron) are tables of these
// rows stepped by Step; the move cards write each wrestler's cells in the same Pose and
// measure them from the attacker's start.
#pragma once

#include <cstdint>
#include <span>

#include "state/anim_numbers.h"
#include "state/frame_numbers.h"

namespace pose {

// A facing measured from the origin's (0 +x, 1 -x): the same or the opposite one; Keep
// leaves the facing as it was.
enum class Face : std::uint8_t { Keep, Same, Opp };
constexpr int Facing(Face f, int originDir) { return f == Face::Same ? originDir : 1 - originDir; }

// An x cell: the offset for an origin facing +x and for one facing -x.
struct XCell {
    float a = kKeep, b = kKeep;
    constexpr XCell() = default;
    constexpr XCell(float mirrored) : a(mirrored), b(mirrored == kKeep ? kKeep : -mirrored) {}
    constexpr XCell(float plus, float minus, int) : a(plus), b(minus) {}
    constexpr bool set() const { return a != kKeep; }
};
constexpr XCell AB(float plus, float minus) { return XCell(plus, minus, 0); }

// A layer cell that takes the whole part of the depth the same pose has just set.
constexpr int kLayerFromDepth = -30010;

// One wrestler's cells in a row.
struct Pose {
    int frame = kKeep;   // a frame number, or the slot's own (kOwnStandFrame...)
    XCell x{};
    float dy = kKeep;    // depth
    int layer = kKeep;   // or kLayerFromDepth
    Face face = Face::Keep;
};

// What a pose's cells are measured from: x, depth and layer are added to its place and
// layer, its facing picks the x cell's side and is what Face::Same faces. The default
// origin is the ring's own, facing +x: the cells are places on the floor.
struct Origin {
    float x = 0, y = 0;
    int layer = 0;
    int dir = 0;
};

// Sets what pose p names on slot: the frame first, then the depth and the layer, then x
// and the facing.
void Place(int slot, const Pose& p, const Origin& o = {});

// A row's next state when it hands over none.
constexpr int kNoNext = -1;

// One row: from its first tick on it places its pose, and on that tick it also runs its
// action (after the pose), if it has one. A row without cells is an action at a tick. A
// row with a next state hands the slot over to it from its first tick on, after its pose
// and action: the animation is over. Standing is the state a man is free to act in, so a
// hand-over to it frees him (pReady 1) and one to any other state holds him (pReady 0).
// The counter goes on as it was; the next state starts it again where it needs to.
struct Row {
    int from = 0;
    Pose pose{};
    void (*action)(int cyc) = nullptr;
    int next = kNoNext;
};

// The row that ends an animation on tick `from`: he stands, free to act.
constexpr Row StandFree(int from) { return {.from = from, .next = kAnimStanding}; }

// Steps slot cyc through rows at its animation counter T (pAnimTim): every row whose first
// tick has passed (from <= T) places its pose in turn, so a later row's cells replace an
// earlier one's and its kKeep cells leave what the earlier rows set; each row's action
// runs on T == from, and a row's next state takes over once T >= from. The rows stand in
// rising order of their first ticks. Before the first row nothing changes.
void Step(std::span<const Row> rows, int cyc, const Origin& o = {});

// A looping pose (standing's breath, the walk, a grip's shuffle, a crawl): frames shown in
// turn, each over an equal share of a cycle of phases 0..last, on the slot's own loop
// counter (pLoopTim) rather than the animation's. The counter goes on from wherever the
// last looping pose left it, so one loop hands over to the next without a jump back; a
// counter past the new loop's last phase starts it again at 0. Share i of n shows from
// phase i x (last / n) + 1 on, as a row from its first tick; anything before the second
// share, a counter left below 0 too, shows the first frame.
struct Loop {
    int last;                     // the cycle's last phase, or kOwnBreathLength
    std::span<const int> frames;  // cells, as a Pose's frame (a slot's own frames too)
};
// A loop's last phase that is the slot's own breath length (pBreathe): a tired man breathes
// quicker.
constexpr int kOwnBreathLength = -1;

// One tick of a loop on slot cyc: the counter on by one, then the frame of its phase.
void StepLoop(const Loop& loop, int cyc);

}  // namespace pose

// The frame a table cell names for slot cyc: one of its own frames for the markers
// (state/frame_numbers.h), else the cell's frame.
int OwnFrame(int cyc, int frame);

// Slot cyc goes on to animation next: free to act if he stands, held in it if not.
void HandOver(int cyc, int next);

// Once the counter reaches endTick the slot stands, free to act: for an animation whose end
// waits on more than its tick; a row table names its end in its last row.
void StandFreeFrom(int cyc, int endTick);

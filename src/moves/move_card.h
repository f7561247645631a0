// A grapple move as data: the card that one interpreter (card_interpreter.h) plays for
// every standing and special move and the throws from a ground grip. No move has code
// of its own.
//
// How to write a card
// -------------------
// A card is an ordered list of steps plus an end record. Every tick of the move, on the
// attacker's call, the interpreter first re-pins both wrestlers (attacker in his base
// frame, 700 unless the card says, at his start snapshot; victim in its base frame, 710,
// at its own snapshot x and facing, on the attacker's start depth, layer left alone),
// then walks the steps top to bottom, then tests the end. T below is the attacker's
// counter pAnimTim as it stands when the step is reached (a botch sets it to 0, so
// nothing after a botch applies that tick).
//
//   Row(k, P(frame, dx, dy, layer, face), P(...))   attacker then victim; applies from
//       tick k on (T >= k), as every row by tick does (stepping/pose_rows.h), and a later
//       row replaces it. dx is for an attacker who started facing +x and is mirrored
//       otherwise; AB(a, b) is an x cell that is not a mirror: +a when facing +x, +b (own
//       sign) when facing -x. dy and layer add to the attacker's start depth and layer and
//       never mirror. Face::Same faces the attacker's move direction, Face::Opp the
//       other way. kDash (or Face::Keep) in any cell leaves that value as it was.
//       Every offset, the victim's included, is measured from the ATTACKER's snapshot
//       (x from the victim's start x on a card anchored on the victim, see Anchor).
//       RowAtRest(k, ...) is a row that also marks where both now lie (pOldX, pOldY) on
//       every tick it applies, for the moves in which both lie flat before the end.
//       RowVictimIn(k, a, v, anim) is a row that also puts the victim in animation anim
//       (not ready) on every tick it applies, link and move going on: a victim left
//       lying on the mat while the attacker climbs or dives onto it.
//   Steer(first, last, left)   on ticks first..last (both included) a held left sets the
//       move direction to `left`, then a held right sets it to 1 - left (right wins).
//       Rows after it in the same tick already use the new direction.
//   Botch(tick, attribute, divisor, draw, facing)   one chance in attribute / divisor
//       (certain at 0 or 1) on `tick`: both stun points 0, depths shaken, facings set,
//       the crowd reacts for the victim and T goes back to 0. Only while the link holds.
//       BotchDraw::EveryTick draws on every tick the step is reached (the draw on other
//       ticks is thrown away); BotchFacing::CoinFlip flips each facing, ::Zero draws
//       and leaves both facing +x.
//   At(t) then effects   an event group that fires once, on T == t exactly, only while
//       the grapple link holds; AtUnguarded(t) fires whether or not it holds. The group
//       runs up to the next Row, Steer, Botch or At. Its effects are the blow door's own
//       (combat/blow.h), written in its words and dealt in the card's order as one blow,
//       its cause the move's number: Sound(Noise::Fall), Cry(n), StunOut(),
//       Hurt(Points(d)), Down(), SetDownTime(LostFrom(base, scale) + extra), Heat(a, v),
//       MoveCrowd(lo), Crowd(Who::Victim), Cut(c), DeadFrame(f), SpecialBonus(),
//       SpecialCost(), LandOnLine(who, offset) (a body lands on the start depth plus
//       offset, truncated)... HeavyPop() and SpecialPop() are the crowd's Pops a card
//       names. RopeExit() is no effect but the throws' rope test (a pass hands both
//       wrestlers on and ends the move at once).
//   End{at, attacker anim, ...}   on tick `at` (the first with T >= at): the hand-over
//       (see End below for what each field changes).
//
// Cards are constexpr arrays in files named by what they hold (cards_slams.cpp...),
// each exposing its cards as a span; card_registry.cpp lists those spans with the move
// routine that plays them, and each routine's chain gets a block per card from there.
// A card names its move's number (state/move_numbers.h, the one home of every move's
// number); a new move gets its name there, and its display name and slot in the catalogue
// (state/move_catalogue.cpp) by that name.
// A new need gets a new field or effect with a default, so every card already written
// still compiles and plays the same (the anchor is one: see Anchor).
#pragma once

#include <cstdint>
#include <span>

#include "combat/blow.h"
#include "combat/crowd_reactions.h"
#include "state/anim_numbers.h"
#include "state/frame_numbers.h"
#include "state/slot_condition.h"
#include "stepping/pose_rows.h"

namespace card {

// A cell the step does not write.
constexpr int kDash = kKeep;
// The attacker's own standing frame (pStandFrame), as an end frame.
constexpr int kStandFrame = kOwnStandFrame;

// A row's cells for one wrestler are the one pose of every row by tick (pose_rows.h):
// on a card they are measured from the attacker's start (the re-pin's snapshot), his
// start facing picks the x cell's side and is what Face::Same faces.
using pose::AB;
using pose::Face;
using pose::Facing;
using pose::Pose;
using pose::XCell;

constexpr Pose P(int frame, XCell dx, float dy, int layer, Face face) { return {frame, dx, dy, layer, face}; }

enum class Op : std::uint8_t {
    Row,
    Steer,
    Botch,
    At,
    // Effects of an event group: a part of the move's blow, dealt through the blow door
    // (combat/blow.h), or the throws' rope test.
    Blow,
    RopeExit,
};

enum class Attr : std::uint8_t { Str, Skl, Agl };
enum class BotchDraw : std::uint8_t { OnItsTick, EveryTick };
enum class BotchFacing : std::uint8_t { CoinFlip, Zero };

// The blow door's words, which a card's effects are written in.
using blow::Cry;
using blow::Crowd;
using blow::Cut;
using blow::DeadFrame;
using blow::Down;
using blow::Heat;
using blow::Hurt;
using blow::LandOnLine;
using blow::LostFrom;
using blow::MoveCrowd;
using blow::Noise;
using blow::Points;
using blow::SetDownTime;
using blow::Sound;
using blow::SpecialBonus;
using blow::SpecialCost;
using blow::StunOut;
using blow::Who;

// Each op reads only its own members; the phrases below fill them.
struct SteerArgs {
    int last = 0;   // the window's last tick, included
    int left = 0;   // the move direction a held left sets
};
struct BotchArgs {
    Attr attr = Attr::Str;
    int divisor = 0;
    BotchDraw draw = BotchDraw::OnItsTick;
    BotchFacing facing = BotchFacing::CoinFlip;
};

struct Step {
    Op op = Op::Row;
    int tick = 0;   // Row: its first tick (T >= tick); At: T == tick; Steer/Botch: first tick
    // Row: the attacker's and the victim's cells, and what else the row does.
    Pose a{}, v{};
    bool atRest = false;      // also marks both blocking positions
    int victimAnim = kDash;   // also puts the victim in this animation, not ready
    SteerArgs steer{};
    BotchArgs botch{};
    bool guarded = true;   // At: only while the link holds
    blow::Effect blow{};   // Blow: the effect, its cause the move's number

    constexpr Step() = default;
    // An effect of the blow door, written among the steps as the door writes it.
    constexpr Step(const blow::Effect& e) : op(Op::Blow), blow(e) {}
};

// The loudest a heavy move's cheer is asked from.
constexpr float kHeavyPopFrom = 0.4f;

constexpr Step Row(int from, Pose a, Pose v, bool atRest = false, int victimAnim = kDash) {
    Step s;
    s.tick = from;
    s.a = a;
    s.v = v;
    s.atRest = atRest;
    s.victimAnim = victimAnim;
    return s;
}
constexpr Step RowAtRest(int from, Pose a, Pose v) { return Row(from, a, v, true); }
constexpr Step RowVictimIn(int from, Pose a, Pose v, int anim) { return Row(from, a, v, false, anim); }
constexpr Step Steer(int first, int last, int left) {
    Step s;
    s.op = Op::Steer;
    s.tick = first;
    s.steer = {.last = last, .left = left};
    return s;
}
constexpr Step Botch(int tick, Attr attr, int divisor, BotchDraw draw = BotchDraw::OnItsTick,
                     BotchFacing facing = BotchFacing::CoinFlip) {
    Step s;
    s.op = Op::Botch;
    s.tick = tick;
    s.botch = {.attr = attr, .divisor = divisor, .draw = draw, .facing = facing};
    return s;
}
constexpr Step At(int tick, bool guarded = true) {
    Step s;
    s.op = Op::At;
    s.tick = tick;
    s.guarded = guarded;
    return s;
}
constexpr Step AtUnguarded(int tick) { return At(tick, false); }
constexpr blow::Effect HeavyPop() {
    return blow::Pop(Who::Attacker, kCrowdCheer, blow::Loudness::DrawnToPopularity, kHeavyPopFrom);
}
constexpr blow::Effect SpecialPop() { return blow::Pop(Who::Attacker, kCrowdCheer, blow::Loudness::Popularity); }
constexpr Step RopeExit() {
    Step s;
    s.op = Op::RopeExit;
    return s;
}

// The hand-over on tick `at`, the first with T >= at, in this order: the attacker's
// frame, animation (ready only for 0), counter and depth; the victim's frame, lying (not
// ready), depth and facing; the blocking positions of both; the link cleared; the
// attacker's stun drop. x and layers stay as the last row left them.
struct End {
    int at = 0;
    int attackerAnim = kAnimStanding;   // standing (and ready), kAnimGetUp or kAnimRiseAfterHold
    int attackerFrame = kDash;      // kDash keeps the last row's, kStandFrame his stance
    int victimFrame = kDash;
    float victimDy = 0;             // the victim's end depth from the attacker's start depth
    Face victimFace = Face::Keep;
    bool resetAttackerTimer = true;
    bool resetVictimTimer = false;
    bool stunDrop = true;
};

// Whose start x a card's x cells are measured from.
enum class Anchor : std::uint8_t {
    // The attacker's: the re-pin puts him back on his start x and facing every tick.
    Attacker,
    // The victim's, for a move begun over a downed man, as the ground holds measure: the
    // re-pin leaves the attacker's x and facing alone (his start x follows him); with the
    // victim gone he shows only his frames where he stands; the end turns the victim from
    // its own start facing.
    Victim,
};

struct MoveCard {
    int move = 0;   // the move's number, by its name in state/move_numbers.h
    std::span<const Step> steps;
    End end;
    int attackerBase = 700;   // the re-pin frames
    int victimBase = 710;
    Anchor anchor = Anchor::Attacker;
};

}  // namespace card

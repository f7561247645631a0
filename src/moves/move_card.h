// A grapple move as data: the card that one interpreter (card_interpreter.h) plays for
// every standing and special move. No move has code of its own.
//
// How to write a card
// -------------------
// A card is an ordered list of steps plus an end record. Every tick of the move, on the
// attacker's call, the interpreter first re-pins both wrestlers (attacker in frame 700 at
// his start snapshot, victim in frame 710 at its own snapshot x and facing, on the
// attacker's start depth, layer left alone), then walks the steps top to bottom, then
// tests the end. T below is the attacker's counter pAnimTim as it stands when the step
// is reached (a botch sets it to 0, so nothing after a botch applies that tick).
//
//   Row(k, P(frame, dx, dy, layer, face), P(...))   attacker then victim; applies while
//       T > k. dx is for an attacker who started facing +x and is mirrored otherwise;
//       AB(a, b) is an x cell that is not a mirror: +a when facing +x, +b (own sign)
//       when facing -x. dy and layer add to the attacker's start depth and layer and
//       never mirror. Face::Same faces the attacker's move direction, Face::Opp the
//       other way. kDash (or Face::Keep) in any cell leaves that value as it was.
//       Every offset, the victim's included, is measured from the ATTACKER's snapshot.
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
//       runs up to the next Row, Steer, Botch or At. Effects, in the order written:
//       Sound(Snd::Fall) / Sound(Snd::Impact) / Sound(Snd::Hit, n); Smash(Who::Victim,
//       offset) lands the victim at the start depth plus offset (truncated),
//       Smash(Who::Attacker) the attacker; Pain(n) the victim's pain cry;
//       StunOut() victim's stun points 0; Damage(d); Down(); DownTime(base, mul, k)
//       sets the victim's down time to (base - health) * mul + k; Heat(a, v) raises the
//       attacker's momentum by a and lowers the victim's by v; Crowd(lo) the usual
//       crowd reaction with a volume from [lo, popularity); HeavyPop(); FinisherPop();
//       VictimCrowd() the crowd's usual reaction to the victim (as on a botch);
//       Cut(c) the victim's cut roll; DeadFrame(f); SpecialBonus(spend) when the
//       attacker is in the special state (5 more damage, more down time, spend ticks of
//       his special budget); FinisherCost(n); RopeExit() the throws' rope test (a pass
//       hands both wrestlers on and ends the move at once).
//   End{after, attacker anim, ...}   on the first tick with T > after: the hand-over
//       (see End below for what each field changes).
//
// Cards are constexpr arrays in files named by what they hold (cards_slams.cpp...),
// each exposing its cards as a span; card_registry.cpp lists those spans. A new need
// gets a new field or effect with a default, so every card already written still
// compiles and plays the same.
#pragma once

#include <cstdint>
#include <span>

#include "state/frame_numbers.h"

namespace card {

// A cell the step does not write.
constexpr int kDash = kKeep;
// The attacker's own standing frame (pStandFrame), as an end frame.
constexpr int kStandFrame = kOwnStandFrame;

enum class Face : std::uint8_t { Keep, Same, Opp };

// An x cell: offset for a move made facing +x and for one made facing -x.
struct XCell {
    float a = kDash, b = kDash;
    constexpr XCell() = default;
    constexpr XCell(float mirrored) : a(mirrored), b(mirrored == kDash ? kDash : -mirrored) {}
    constexpr XCell(float plus, float minus, int) : a(plus), b(minus) {}
    constexpr bool set() const { return a != kDash; }
};
constexpr XCell AB(float plus, float minus) { return XCell(plus, minus, 0); }

// One wrestler's cells in a stage row.
struct Pose {
    int frame = kDash;
    XCell x{};
    float dy = kDash;
    int layer = kDash;
    Face face = Face::Keep;
};
constexpr Pose P(int frame, XCell dx, float dy, int layer, Face face) { return {frame, dx, dy, layer, face}; }

enum class Op : std::uint8_t {
    Row,
    Steer,
    Botch,
    At,
    // Effects of an event group.
    Sound,
    Smash,
    Pain,
    StunOut,
    Damage,
    Down,
    DownTime,
    Heat,
    Crowd,
    HeavyPop,
    FinisherPop,
    VictimCrowd,
    Cut,
    DeadFrame,
    SpecialBonus,
    FinisherCost,
    RopeExit,
};

enum class Attr : std::uint8_t { Str, Skl, Agl };
enum class BotchDraw : std::uint8_t { OnItsTick, EveryTick };
enum class BotchFacing : std::uint8_t { CoinFlip, Zero };
enum class Snd : std::uint8_t { Fall, Impact, Hit };
enum class Who : std::uint8_t { Victim, Attacker };

struct Step {
    Op op = Op::Row;
    int tick = 0;       // Row: applies while T > tick; At: T == tick; Steer/Botch: first tick
    int last = 0;       // Steer: last tick, included
    int n = 0, m = 0, k = 0;   // whole-number arguments of the step
    float f = 0;        // real argument (Smash's landing offset, Crowd's low volume)
    bool guarded = true;   // At: only while the link holds
    Pose a{}, v{};      // Row: the attacker's and the victim's cells
    bool atRest = false;   // Row: also marks both blocking positions
    int victimAnim = kDash;   // Row: also puts the victim in this animation, not ready
};

constexpr Step Row(int after, Pose a, Pose v) { return {.op = Op::Row, .tick = after, .a = a, .v = v}; }
constexpr Step RowAtRest(int after, Pose a, Pose v) {
    return {.op = Op::Row, .tick = after, .a = a, .v = v, .atRest = true};
}
constexpr Step RowVictimIn(int after, Pose a, Pose v, int anim) {
    return {.op = Op::Row, .tick = after, .a = a, .v = v, .victimAnim = anim};
}
constexpr Step Steer(int first, int last, int left) {
    return {.op = Op::Steer, .tick = first, .last = last, .n = left};
}
constexpr Step Botch(int tick, Attr attr, int divisor, BotchDraw draw = BotchDraw::OnItsTick,
                     BotchFacing facing = BotchFacing::CoinFlip) {
    return {.op = Op::Botch, .tick = tick, .n = static_cast<int>(attr), .m = divisor,
            .k = static_cast<int>(draw) | static_cast<int>(facing) << 1};
}
constexpr Step At(int tick) { return {.op = Op::At, .tick = tick}; }
constexpr Step AtUnguarded(int tick) { return {.op = Op::At, .tick = tick, .guarded = false}; }
constexpr Step Sound(Snd s, int n = 0) { return {.op = Op::Sound, .n = static_cast<int>(s), .m = n}; }
constexpr Step Smash(Who who = Who::Victim, float offset = 0) {
    return {.op = Op::Smash, .n = static_cast<int>(who), .f = offset};
}
constexpr Step Pain(int n) { return {.op = Op::Pain, .n = n}; }
constexpr Step StunOut() { return {.op = Op::StunOut}; }
constexpr Step Damage(int d) { return {.op = Op::Damage, .n = d}; }
constexpr Step Down() { return {.op = Op::Down}; }
constexpr Step DownTime(int base, int mul, int k = 0) { return {.op = Op::DownTime, .n = base, .m = mul, .k = k}; }
constexpr Step Heat(int up, int down) { return {.op = Op::Heat, .n = up, .m = down}; }
constexpr Step Crowd(float lo) { return {.op = Op::Crowd, .f = lo}; }
constexpr Step HeavyPop() { return {.op = Op::HeavyPop}; }
constexpr Step FinisherPop() { return {.op = Op::FinisherPop}; }
constexpr Step VictimCrowd() { return {.op = Op::VictimCrowd}; }
constexpr Step Cut(int chance) { return {.op = Op::Cut, .n = chance}; }
constexpr Step DeadFrame(int f) { return {.op = Op::DeadFrame, .n = f}; }
constexpr Step SpecialBonus(int spend = 300) { return {.op = Op::SpecialBonus, .n = spend}; }
constexpr Step FinisherCost(int spend = 300) { return {.op = Op::FinisherCost, .n = spend}; }
constexpr Step RopeExit() { return {.op = Op::RopeExit}; }

// The hand-over on the first tick with T > after, in this order: the attacker's frame,
// animation (ready only for 0), counter and depth; the victim's frame, lying (not
// ready), depth and facing; the blocking positions of both; the link cleared; the
// attacker's stun drop. x and layers stay as the last row left them.
struct End {
    int after = 0;
    int attackerAnim = 0;           // 0 standing and ready, 26 getting up, 27 rising
    int attackerFrame = kDash;      // kDash keeps the last row's, kStandFrame his stance
    int victimFrame = kDash;
    float victimDy = 0;             // the victim's end depth from the attacker's start depth
    Face victimFace = Face::Keep;
    bool resetAttackerTimer = true;
    bool resetVictimTimer = false;
    bool stunDrop = true;
};

struct MoveCard {
    int move = 0;
    std::span<const Step> steps;
    End end;
    int attackerBase = 700;   // the re-pin frames
    int victimBase = 710;
};

}  // namespace card

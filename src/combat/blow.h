// The one door for what a blow does. A blow is a row of effects, written as data in the
// order they happen, and one call deals it: the punch, the kick and the big attack, the
// stomp, the crush and the weapon blows, a flight meeting a man, a body coming down on an
// item, a weapon, a cage wall or another body, a blast, a hold's squeeze, the impact of a
// grapple move, and the grapples' own costs: a botch, a move's end, a throw over the
// ropes, a counter, an escape, a lift from the mat, a hold's release, a knock-off from a
// post. So what a punch does has one answer, its row, and one breakpoint on DealBlow sees
// every blow. Health and stun points still change only through harm.h. The move cards
// write their effects in this door's words (moves/move_card.h).
//
// The order of a row is the order of its writes and of its random draws: the cry drawn
// half the time, a rolled sound, a roll of the damage, a cut, a crowd's answer each take
// their numbers from the match's one stream in the order the row names them, and a down
// time measured from the health reads the health the row's losses left. Two rows that
// do the same things in another order are two different blows.
//
// What a row may ask of the blow it is dealt with (Blow below): who deals it and who
// takes it, the cause for the harm trace, the weight of the style or weapon behind it
// and its sound, marks for what the site knows of the circumstances (a style that draws
// blood, a weapon that breaks on a body, a burning item), the prop it landed on, and the
// depth its stains lie at.
#pragma once

#include <climits>
#include <cstdint>
#include <span>

#include "state/slot_condition.h"

namespace blow {

enum class Op : std::uint8_t {
    Cry,           // the victim's pain cry: a cry, a rolled one, or one half the time
    Sound,         // a sound of the catalogue, or the blow's own
    Sell,          // the victim sells in an animation, starting afresh
    Push,          // the victim knocked the way the attacker faces
    Stun,          // stun points lost
    StunOut,       // no stun points left
    SetStun,       // stun points set to a number
    Hurt,          // health lost, through the harm door
    DeadFrame,     // the frame he lies in if he goes down
    Heat,          // the attacker's momentum up, the victim's down
    DownTime,      // the ticks he stays down, set or added to
    Down,          // down on the mat at once
    Cut,           // the cut roll
    Spurt,         // a drop of blood thrown
    Gore,          // a blood stain where he lies
    Injure,        // the injury roll
    Daze,          // dazed for a while, or one time in some
    Breath,        // the attacker wins stun points back (a good splash)
    LetGo,         // the victim drops what he carries
    Land,          // the victim comes down on what lies under him, where he stands
    LandOnLine,    // a body lands on the move's landing line
    Crowd,         // the crowd's usual answer to someone
    MoveCrowd,     // the crowd's answer to the attacker's move
    Pop,           // one crowd sound, asked at a loudness
    DQ,            // the referee's disqualification on the spot
    SpecialBonus,  // the special state's bonus: more damage and down time, budget spent
    SpecialCost,   // ticks of the attacker's special budget spent
    KnockItem,     // the item landed on is knocked aside
    KnockWeapon,   // the weapon landed on is knocked aside
    BreakItem,     // the item landed on breaks, if whole
    Explode,       // the weapon landed on goes off
    CarryOff,      // the weapon that went off is carried off to a side floor
};

// Who an effect acts on, where it may be either.
enum class Who : std::uint8_t { Victim, Attacker };

// The sounds a row names: sFall, sImpact, sChair, sTrash, an sHit (n, or rolled from
// n up to but not including end), or the blow's own (the style's or weapon's sound).
enum class Noise : std::uint8_t { Fall, Impact, Hit, Chair, Trash, Own };

// What share of the blow's weight a loss takes.
enum class Share : std::uint8_t { None, Whole, Half, Double };
// A roll added to a loss, which makes it a real: up to the attacker's power (a tenth of
// his strength, halved) or over a fixed range.
enum class Roll : std::uint8_t { None, ToPower, Range };

// A loss of health or stun points: whole points plus a share of the weight (Half is the
// weight halved as a whole number first), taken as whole points; with a roll the sum
// plus the roll is taken as a real.
struct Amount {
    int points = 0;
    Share share = Share::None;
    Roll roll = Roll::None;
    float from = 0, to = 0;   // the roll's range; ToPower rolls from `from` to the power
};
constexpr Amount Points(int n) { return {.points = n}; }
constexpr Amount Weight() { return {.share = Share::Whole}; }
constexpr Amount HalfWeight() { return {.share = Share::Half}; }
constexpr Amount DoubleWeight() { return {.share = Share::Double}; }
constexpr Amount PowerRoll(float from) { return {.roll = Roll::ToPower, .from = from}; }
constexpr Amount Rolled(float from, float to) { return {.roll = Roll::Range, .from = from, .to = to}; }
constexpr Amount operator+(Amount a, Amount b) {
    return {a.points + b.points, a.share != Share::None ? a.share : b.share, a.roll != Roll::None ? a.roll : b.roll,
            a.roll != Roll::None ? a.from : b.from, a.roll != Roll::None ? a.to : b.to};
}

// A down time: (base - health) x scale + extra, plus the attacker's strength when asked;
// or drawn whole from a range, or from 0 up to the health he has lost.
struct Ticks {
    int base = kFullHealth, scale = 0, extra = 0;
    bool strength = false;
    bool drawn = false;   // drawn whole from drawnFrom up to drawnTo instead
    float drawnFrom = 0, drawnTo = 0;
    bool drawnToLoss = false;   // drawn whole from 0 up to the health lost instead
};
// The health he has lost from full, times scale.
constexpr Ticks Lost(int scale = 1) { return {.scale = scale}; }
// (base - health) x scale: a grapple move's measure, from a base of its own.
constexpr Ticks LostFrom(int base, int scale) { return {.base = base, .scale = scale}; }
constexpr Ticks Fixed(int ticks) { return {.extra = ticks}; }
constexpr Ticks Strength() { return {.strength = true}; }
constexpr Ticks Drawn(float from, float to) { return {.drawn = true, .drawnFrom = from, .drawnTo = to}; }
constexpr Ticks DrawnToLoss() { return {.drawnToLoss = true}; }
constexpr Ticks operator+(Ticks t, int extra) {
    t.extra += extra;
    return t;
}
constexpr Ticks operator+(Ticks t, Ticks more) {
    t.extra += more.extra;
    t.strength = t.strength || more.strength;
    return t;
}

// The loudness a crowd sound is asked at: the slot's popularity, a draw over a range, or
// a draw from a floor up to the popularity. Pop plays every sound at its own loudness,
// so only the draw counts: it takes a number from the stream.
enum class Loudness : std::uint8_t { Popularity, Drawn, DrawnToPopularity };
// The sound a Pop asks for: a crowd sound, or the usual answer rolled (cheer, boos or gasp).
constexpr int kRolledAnswer = 0;

// The ticks of his special budget a special move spends.
constexpr int kSpecialMoveSpend = 300;

// A Hurt's cause that means the blow's own.
constexpr int kOwnCause = INT_MIN;

// When an effect applies.
enum class When : std::uint8_t {
    Always,
    Marked,     // any of the effect's marks is among the blow's
    Unmarked,   // none of them is
    StunLeft,   // the victim still has stun points
    OnFeet,     // the victim is not down
};

// One effect. Each op reads only its own members; the phrases below fill them.
struct Effect {
    Op op = Op::Sound;
    When when = When::Always;
    unsigned marks = 0;
    Who who = Who::Victim;   // Stun, StunOut, SetStun, DownTime, Crowd, Pop, LandOnLine: on whom
    int n = 0;               // the cry, the sound's sHit, the sell's animation, the dead
                             // frame, the cut's chance, the gore's amount, the ticks spent,
                             // the Pop's sound, the stun points set
    int end = 0;             // a rolled cry, sound or gore amount: n up to but not end
    bool halfTheTime = false;   // a cry or a Pop, one time in two
    Noise noise = Noise::Fall;
    float units = 0;            // Push: how far; LandOnLine: the line from the attacker's
                                // start depth
    Amount amount{};            // Stun, Hurt
    int cause = kOwnCause;      // Hurt: a named cause instead of the blow's
    int gained = 0, lost = 0;   // Heat
    Ticks ticks{};              // DownTime
    bool add = false;           // DownTime: added to what he has, not set
    float from = 0, to = 0;     // Daze's ticks; a drawn loudness; MoveCrowd's floor
    int odds = 0;               // Daze: one time in odds (0: every time)
    Loudness loudness = Loudness::Popularity;
    bool loudnessFirst = false;   // Pop: the loudness drawn before the sound is rolled

    constexpr Effect If(unsigned m) const { return guarded(When::Marked, m); }
    constexpr Effect Unless(unsigned m) const { return guarded(When::Unmarked, m); }
    constexpr Effect WithStunLeft() const { return guarded(When::StunLeft, 0); }
    constexpr Effect OnFeet() const { return guarded(When::OnFeet, 0); }
    constexpr Effect On(Who w) const {
        Effect e = *this;
        e.who = w;
        return e;
    }

private:
    constexpr Effect guarded(When w, unsigned m) const {
        Effect e = *this;
        e.when = w;
        e.marks = m;
        return e;
    }
};

// A blow's row: its effects in the order they happen.
using Row = std::span<const Effect>;

// A Blow's line that means wherever the victim lies when the stain falls.
constexpr int kWhereHeLies = INT_MIN;

// Who deals a blow to whom, and with what.
struct Blow {
    int attacker = 0;   // 0: nobody (a landing, a blast)
    int victim = 0;     // 0: nobody any more (a grapple whose link is gone): the effects on
                        // the victim are skipped, the others still happen
    int cause = 0;      // the harm trace's cause for Hurt (harm.h)
    int weight = 0;     // the damage of the style, weapon or item behind the blow
    int sound = 0;      // its sound, for Noise::Own
    unsigned marks = 0;
    int prop = 0;       // the item or weapon slot landed on
    int line = kWhereHeLies;   // the depth the blow's stains lie at
};

// ---- phrases -------------------------------------------------------------------------
constexpr Effect Cry(int n) { return {.op = Op::Cry, .n = n}; }
constexpr Effect CryRolled(int from, int end) { return {.op = Op::Cry, .n = from, .end = end}; }
constexpr Effect CryHalfTheTime(int n) { return {.op = Op::Cry, .n = n, .halfTheTime = true}; }
constexpr Effect Sound(Noise noise, int hit = 0) { return {.op = Op::Sound, .n = hit, .noise = noise}; }
constexpr Effect HitRolled(int from, int end) { return {.op = Op::Sound, .n = from, .end = end, .noise = Noise::Hit}; }
constexpr Effect Sell(int anim) { return {.op = Op::Sell, .n = anim}; }
constexpr Effect Push(float units) { return {.op = Op::Push, .units = units}; }
constexpr Effect Stun(Amount a) { return {.op = Op::Stun, .amount = a}; }
constexpr Effect StunOut() { return {.op = Op::StunOut}; }
constexpr Effect SetStun(int points) { return {.op = Op::SetStun, .n = points}; }
constexpr Effect Hurt(Amount a, int cause = kOwnCause) { return {.op = Op::Hurt, .amount = a, .cause = cause}; }
constexpr Effect DeadFrame(int frame) { return {.op = Op::DeadFrame, .n = frame}; }
constexpr Effect Heat(int gained, int lost) { return {.op = Op::Heat, .gained = gained, .lost = lost}; }
constexpr Effect SetDownTime(Ticks t) { return {.op = Op::DownTime, .ticks = t}; }
constexpr Effect AddDownTime(Ticks t) { return {.op = Op::DownTime, .ticks = t, .add = true}; }
constexpr Effect Down() { return {.op = Op::Down}; }
constexpr Effect Cut(int chance) { return {.op = Op::Cut, .n = chance}; }
constexpr Effect Spurt() { return {.op = Op::Spurt}; }
constexpr Effect Gore(int amount) { return {.op = Op::Gore, .n = amount}; }
constexpr Effect GoreRolled(int from, int end) { return {.op = Op::Gore, .n = from, .end = end}; }
constexpr Effect Injure() { return {.op = Op::Injure}; }
constexpr Effect Daze(float from, float to, int odds = 0) { return {.op = Op::Daze, .from = from, .to = to, .odds = odds}; }
constexpr Effect Breath() { return {.op = Op::Breath}; }
constexpr Effect LetGo() { return {.op = Op::LetGo}; }
constexpr Effect Land() { return {.op = Op::Land}; }
constexpr Effect LandOnLine(Who who = Who::Victim, float offset = 0) {
    return {.op = Op::LandOnLine, .who = who, .units = offset};
}
constexpr Effect Crowd(Who who) { return {.op = Op::Crowd, .who = who}; }
constexpr Effect MoveCrowd(float from) { return {.op = Op::MoveCrowd, .from = from}; }
constexpr Effect Pop(Who who, int sound, Loudness loudness, float from = 0, float to = 0) {
    return {.op = Op::Pop, .who = who, .n = sound, .from = from, .to = to, .loudness = loudness};
}
// The same with the loudness drawn before the sound is rolled.
constexpr Effect PopLoudnessFirst(Who who, float from, float to) {
    return {.op = Op::Pop, .who = who, .n = kRolledAnswer, .from = from, .to = to, .loudness = Loudness::Drawn,
            .loudnessFirst = true};
}
constexpr Effect PopHalfTheTime(Who who, int sound, float from, float to) {
    return {.op = Op::Pop, .who = who, .n = sound, .halfTheTime = true, .from = from, .to = to,
            .loudness = Loudness::Drawn};
}
constexpr Effect DQ() { return {.op = Op::DQ}; }
constexpr Effect SpecialBonus(int spend = kSpecialMoveSpend) { return {.op = Op::SpecialBonus, .n = spend}; }
constexpr Effect SpecialCost(int spend = kSpecialMoveSpend) { return {.op = Op::SpecialCost, .n = spend}; }
constexpr Effect KnockItem() { return {.op = Op::KnockItem}; }
constexpr Effect KnockWeapon() { return {.op = Op::KnockWeapon}; }
constexpr Effect BreakItem() { return {.op = Op::BreakItem}; }
constexpr Effect Explode() { return {.op = Op::Explode}; }
constexpr Effect CarryOff() { return {.op = Op::CarryOff}; }

}  // namespace blow

// Deals the blow: every effect of the row whose condition holds, in the row's order.
void DealBlow(blow::Row row, const blow::Blow& b);

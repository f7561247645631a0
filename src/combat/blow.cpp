/*
 * Deals a blow by walking its row of effects in order. For each effect, actsOn picks the slot it
 * touches, and the effect is skipped when that slot is 0 or its When fails. Every other effect
 * goes to deal, which switches on the op into the helpers here or into the harm, crowd, injury,
 * referee and prop calls. Helpers draw random numbers only when reached, so the draws follow the
 * row's order.
 */
#include "combat/blow.h"

#include "combat/crowd_reactions.h"
#include "combat/drop.h"
#include "combat/explosion_steps.h"
#include "combat/harm.h"
#include "combat/injuries.h"
#include "combat/item_knocks.h"
#include "combat/landing_impacts.h"
#include "combat/pain_cries.h"
#include "combat/referee_calls.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/lookup.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"

using namespace blow;

namespace {

// The special state's bonus on a grapple move's impact that carries it.
constexpr int kBonusDamage = 5;
// Strength is divided by 20 as whole numbers before the cast: attStr 85 gives 4.0, so a ToPower
// roll from 1 draws between 1 and 4.
constexpr int kStrengthPerPower = 20;
// Breath draws from 1 up to twice agility over 20: attAgl 70 gives 3, so the draw runs from 1 to
// 6.
constexpr int kAgilityPerBreath = 20;

// The power behind a strike: the top of its damage rolls.
float power(int attacker) { return static_cast<float>(attStr[attacker] / kStrengthPerPower); }

// Half is a whole-number halving: weight 7 gives 3.
int share(Share s, int weight) {
    switch (s) {
    case Share::None: return 0;
    case Share::Whole: return weight;
    case Share::Half: return weight / 2;
    case Share::Double: return 2 * weight;
    }
    return 0;
}

// The real part of a loss; whole points are added to it as a real.
float roll(const Amount& a, int attacker) {
    return Rnd(a.from, a.roll == Roll::ToPower ? power(attacker) : a.to);
}

// Without a roll the loss stays whole and nothing is drawn. With points 2 plus Half of weight 7
// the whole part is 5, and a PowerRoll(1) at attStr 60 adds a draw from 1 to 3.
void stun(const Amount& a, const Blow& b, int s) {
    const int whole = a.points + share(a.share, b.weight);
    if (a.roll == Roll::None) Stun(s, whole);
    else StunReal(s, static_cast<float>(whole) + roll(a, b.attacker));
}

void hurt(const Effect& e, const Blow& b) {
    const Amount& a = e.amount;
    // kOwnCause stands for the blow's cause, so a row can name its own cause or inherit the
    // blow's.
    const int cause = e.cause == kOwnCause ? b.cause : e.cause;
    const int whole = a.points + share(a.share, b.weight);
    if (a.roll == Roll::None) Hurt(b.victim, whole, b.attacker, cause);
    else HurtReal(b.victim, static_cast<float>(whole) + roll(a, b.attacker), b.attacker, cause);
}

// Drawn wins over drawnToLoss, which wins over the formula. The formula reads the health as
// earlier effects of the row left it: LostFrom(50, 2) + 10 at health 30 gives (50 - 30) x 2 + 10 =
// 50.
int downTime(const Ticks& t, int slot, int attacker) {
    if (t.drawn) return TruncRnd(t.drawnFrom, t.drawnTo);
    if (t.drawnToLoss) return TruncRnd(0.0f, static_cast<float>(HealthLost(slot)));
    return (t.base - pHealth[slot]) * t.scale + t.extra + (t.strength ? attStr[attacker] : 0);
}

void setDownTime(const Effect& e, int slot, int attacker) {
    // The ticks go to slot s, the effect's target, while the strength read is always the
    // attacker's.
    const int ticks = downTime(e.ticks, slot, attacker);
    if (e.add) pDT[slot] += ticks;
    else pDT[slot] = ticks;
}

// Draws only when end is above n: n 3 with end 6 draws a whole number from 3 toward 6, while end 0
// returns n without touching the stream.
int rolledOr(int n, int end) { return end > n ? TruncRnd(static_cast<float>(n), static_cast<float>(end)) : n; }

void cry(const Effect& e, int v) {
    if (e.halfTheTime) PainCryHalfTheTime(v, e.n);
    else PainCry(v, rolledOr(e.n, e.end));
}

void sound(const Effect& e, const Blow& b) {
    switch (e.noise) {
    case Noise::Fall: plat::playSound(sFall); break;
    case Noise::Impact: plat::playSound(sImpact); break;
    case Noise::Hit: plat::playSound(Lookup(sHit, rolledOr(e.n, e.end))); break;
    case Noise::Chair: plat::playSound(sChair); break;
    case Noise::Trash: plat::playSound(sTrash); break;
    case Noise::Own: plat::playSound(b.sound); break;
    }
}

void sell(int v, int anim) {
    // Zeroing the timer restarts the new animation from its start.
    pAnimTim[v] = 0;
    pAnim[v] = anim;
    pReady[v] = 0;
}

void push(int a, int v, float units) {
    // Facing 0 knocks the victim toward +x with fall direction 0; any other facing knocks him
    // toward -x with direction 1.
    if (pDir[a] == 0) {
        wX[v] += units;
        pFallDir[v] = 0;
    } else {
        wX[v] -= units;
        pFallDir[v] = 1;
    }
}

void daze(const Effect& e, int v) {
    // With odds 0 no OneIn is drawn; otherwise a miss returns before the ticks are drawn.
    if (e.odds > 0 && !OneIn(e.odds)) return;
    pDazed[v] = 1;
    pDazeTim[v] = TruncRnd(e.from, e.to);
}

float loudness(const Effect& e, int s) {
    switch (e.loudness) {
    case Loudness::Popularity: return Popularity(s);
    case Loudness::Drawn: return Rnd(e.from, e.to);
    case Loudness::DrawnToPopularity: return Rnd(e.from, Popularity(s));
    }
    return 0;
}

// kRolledAnswer draws the answer from 2 toward 5; any other n is the sound itself.
int answer(const Effect& e) { return e.n == kRolledAnswer ? TruncRnd(2.0f, 5.0f) : e.n; }

// Each draw has its own statement, in the order the row asks for.
void pop(const Effect& e, int s) {
    // A missed coin returns before the sound or loudness is drawn, so the miss costs a single
    // draw.
    if (e.halfTheTime && !OneIn(2)) return;
    if (e.loudnessFirst) {
        const float vol = loudness(e, s);
        const int sound = answer(e);
        Pop(s, sound, vol);
    } else {
        const int sound = answer(e);
        Pop(s, sound, loudness(e, s));
    }
}

void specialBonus(const Effect& e, const Blow& b) {
    // Applies only while the attacker's pSpecial is 1. The down time is added after the 5 points
    // are taken, so the health lost counts them.
    if (pSpecial[b.attacker] != 1) return;
    Hurt(b.victim, kBonusDamage, b.attacker, b.cause);
    pDT[b.victim] += HealthLost(b.victim);
    pSpecialTim[b.attacker] -= e.n;
}

int whom(Who w, const Blow& b) { return w == Who::Attacker ? b.attacker : b.victim; }

// The one slot an effect acts on, so an effect on nobody is skipped; -1 for the effects
// that act on no slot or look after their own (Heat, the sounds, the props).
int actsOn(const Effect& e, const Blow& b) {
    // -1 is not 0, so these ops are never skipped here. The others are skipped when their slot is
    // 0: an attacker of 0 drops Breath, MoveCrowd and SpecialCost, and a victim of 0 drops the
    // default ops.
    switch (e.op) {
    case Op::Sound:
    case Op::Heat:
    case Op::KnockItem:
    case Op::KnockWeapon:
    case Op::BreakItem:
    case Op::Explode:
    case Op::CarryOff: return -1;
    case Op::Breath:
    case Op::MoveCrowd:
    case Op::SpecialCost: return b.attacker;
    case Op::Stun:
    case Op::StunOut:
    case Op::SetStun:
    case Op::DownTime:
    case Op::Crowd:
    case Op::Pop:
    case Op::LandOnLine: return whom(e.who, b);
    default: return b.victim;
    }
}

bool holds(const Effect& e, const Blow& b) {
    switch (e.when) {
    case When::Always: return true;
    case When::Marked: return (b.marks & e.marks) != 0;
    case When::Unmarked: return (b.marks & e.marks) == 0;
    case When::StunLeft: return pHP[b.victim] > 0;
    case When::OnFeet: return pDown[b.victim] == 0;
    }
    return true;
}

void deal(const Effect& e, const Blow& b, int s) {
    // a and v may be 0 here for the ops that returned -1, which is why Heat checks each before
    // writing.
    const int a = b.attacker, v = b.victim;
    switch (e.op) {
    case Op::Cry: cry(e, v); break;
    case Op::Sound: sound(e, b); break;
    case Op::Sell: sell(v, e.n); break;
    case Op::Push: push(a, v, e.units); break;
    case Op::Stun: stun(e.amount, b, s); break;
    case Op::StunOut: StunOut(s); break;
    case Op::SetStun: SetStun(s, e.n); break;
    case Op::Hurt: hurt(e, b); break;
    case Op::DeadFrame: pDeadFrame[v] = e.n; break;
    case Op::Heat:
        if (a > 0) pHeat[a] += e.gained;
        if (v > 0) pHeat[v] -= e.lost;
        break;
    case Op::DownTime: setDownTime(e, s, a); break;
    case Op::Down: pDown[v] = 1; break;
    case Op::Cut: Blade(v, e.n); break;
    case Op::Spurt: BleedSpurt(v); break;
    case Op::Gore:
        BleedGore(v, rolledOr(e.n, e.end), b.line == kWhereHeLies ? static_cast<int>(pY[v]) : b.line);
        break;
    case Op::Injure: Injure(v); break;
    case Op::Daze: daze(e, v); break;
    case Op::Breath: GainStunReal(a, Rnd(1.0f, static_cast<float>(2 * (attAgl[a] / kAgilityPerBreath)))); break;
    case Op::LetGo: Drop(v); break;
    case Op::Land: Land(v); break;
    // The line is measured from the attacker's start depth even when the body landing is the
    // victim's.
    case Op::LandOnLine: LandOnLine(s, static_cast<int>(pInitY[a] + e.units)); break;
    case Op::Crowd: CrowdReaction(s); break;
    case Op::MoveCrowd: MoveCrowdReaction(a, e.from); break;
    case Op::Pop: pop(e, s); break;
    case Op::DQ: DQ(a, v); break;
    case Op::SpecialBonus: specialBonus(e, b); break;
    case Op::SpecialCost: pSpecialTim[a] -= e.n; break;
    case Op::KnockItem: KnockItem(b.prop); break;
    case Op::KnockWeapon: KnockWeapon(b.prop); break;
    case Op::BreakItem: BreakItem(b.prop); break;
    case Op::Explode: Exploder(b.prop); break;
    case Op::CarryOff: CarryOffToASideFloor(b.prop); break;
    }
}

}  // namespace

void DealBlow(Row row, const Blow& b) {
    // actsOn and holds draw nothing from the stream, so a skipped effect leaves the draws of later
    // effects unchanged.
    for (const Effect& e : row) {
        const int s = actsOn(e, b);
        if (s == 0 || !holds(e, b)) continue;
        deal(e, b, s);
    }
}

// The one door for harm: every change to a wrestler's health, and every loss of his stun
// points, goes through here, so the rules of a loss live in one place and one hook can
// tell who hurt whom with what. Every loss keeps the arithmetic the blows have always had:
// whole points are taken as they are, a real damage is taken from the health as a real
// and truncated toward zero.
#pragma once

#include <string_view>

#include "state/slot_condition.h"

// What took (or gave) the health, for the harm trace: a move or animation number (0 and
// up: the attacker's move, a hold, a strike), or one of these named causes.
enum HarmCause : int {
    kHarmSetUp = -1,         // full health at the match's set-up
    kHarmRecovery = -2,      // a point won back at rest
    kHarmSpecialState = -3,  // a point won back in the special state
    kHarmBounds = -4,        // the once-a-tick keeping to 0..full health
    kHarmInjury = -5,        // the injury roll's blow
    kHarmAches = -6,         // an injured wrestler's aches
    kHarmGas = -7,           // the gas in the ring
    kHarmExplosion = -8,     // a blast's reach
    kHarmRingBlast = -9,     // the ring blast
    kHarmItem = -10,         // landing on an item
    kHarmBurningItem = -11,  // landing on a burning item: the second loss
    kHarmWeapon = -12,       // landing on a weapon on the floor
    kHarmCage = -13,         // landing against a cage wall
    kHarmSet = -14,          // landing against the backdrop set
    kHarmCrush = -15,        // a thrown body landing on him (the attacker: that body)
    kHarmBurn = -16,         // lifting a burning item
    kHarmLastNamed = kHarmBurn,   // a new named cause goes before this line and becomes it
};

// The name a named cause has in the harm trace; empty for a move or animation number.
std::string_view HarmCauseName(int cause);

// One change of health, as the door tells it: amount is what was lost (negative for a
// gain), health what is left. attacker is 0 when nobody did it.
struct HarmNote {
    int victim, attacker, cause, amount, health;
};
// Told of every change of health through the door when set (the headless runner's harm
// trace); unset, the door costs one test of a pointer.
extern void (*harmObserver)(const HarmNote& note);

// ---- health ------------------------------------------------------------------------------
// A loss of whole points. A blow that takes nothing is still told.
void Hurt(int victim, int amount, int attacker, int cause);
// A real damage, truncated with the health: a positive loss takes the real damage rounded
// up.
void HurtReal(int victim, float damage, int attacker, int cause);
// Whole points won back.
void Heal(int slot, int amount, int cause);
// Health back within 0..maxHealth: once a tick, after the losses and gains of the tick
// before.
void KeepHealthInBounds(int slot);
// Full health for the match (maxHealth), at its set-up.
void SetUpHealth(int slot);

// Health lost from kFullHealth: what a down time is measured from, whatever the match's
// full health, so a wrestler low on health stays down longer.
inline int HealthLost(int slot) { return kFullHealth - pHealth[slot]; }

// ---- stun points -------------------------------------------------------------------------
// Stun points lost, whole or as a real truncated with them as health is.
void Stun(int victim, int points);
void StunReal(int victim, float points);
// No stun points left: he falls at his next condition step unless something holds him up.
void StunOut(int victim);
// Stun points won back, whole or as a real truncated with them.
void GainStun(int slot, int points);
void GainStunReal(int slot, float points);
// Stun points set outright: the set-up's, the cap, one left to someone who must not fall
// yet, a fresh supply when he rises.
void SetStun(int slot, int points);
// The most stun points he can have: a tenth of his health and five.
inline int StunCap(int slot) { return pHealth[slot] / 10 + 5; }

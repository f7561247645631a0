/*
 * Funnels every health write through setHealth, which stores the new value and reports the change
 * when harmObserver is set. Stun points are written directly to pHP and are never reported. Real
 * damage goes through truncatedLoss, so health and stun points share one rounding rule.
 */
#include "combat/harm.h"

#include <algorithm>

void (*harmObserver)(const HarmNote& note) = nullptr;

namespace {

struct CauseName {
    HarmCause cause;
    std::string_view name;
};
constexpr CauseName kCauseNames[] = {
    {kHarmSetUp, "set-up"},          {kHarmRecovery, "recovery"},   {kHarmSpecialState, "special-state"},
    {kHarmBounds, "bounds"},         {kHarmInjury, "injury"},       {kHarmAches, "aches"},
    {kHarmGas, "gas"},               {kHarmExplosion, "explosion"}, {kHarmRingBlast, "ring-blast"},
    {kHarmItem, "item"},             {kHarmBurningItem, "burning-item"}, {kHarmWeapon, "weapon"},
    {kHarmCage, "cage"},             {kHarmSet, "set"},             {kHarmCrush, "crush"},
    {kHarmBurn, "burn"},
};

// Every change of health ends here.
void setHealth(int victim, int health, int attacker, int cause) {
    const int before = pHealth[victim];
    pHealth[victim] = health;
    // The amount is before minus after, so a heal reports a negative amount.
    if (harmObserver) harmObserver({victim, attacker, cause, before - health, health});
}

// The cast truncates toward zero: 37 less 2.5 gives 34.5 and leaves 34, while 1 less 2.5 gives
// -1.5 and leaves -1.
int truncatedLoss(int points, float damage) { return static_cast<int>(static_cast<float>(points) - damage); }

}  // namespace

std::string_view HarmCauseName(int cause) {
    for (const CauseName& c : kCauseNames)
        if (c.cause == cause) return c.name;
    // A move or animation number matches no entry and gets the empty view.
    return {};
}

void Hurt(int victim, int amount, int attacker, int cause) {
    setHealth(victim, pHealth[victim] - amount, attacker, cause);
}

void HurtReal(int victim, float damage, int attacker, int cause) {
    setHealth(victim, truncatedLoss(pHealth[victim], damage), attacker, cause);
}

void Heal(int slot, int amount, int cause) { setHealth(slot, pHealth[slot] + amount, 0, cause); }

void KeepHealthInBounds(int slot) {
    const int kept = std::clamp(pHealth[slot], 0, maxHealth);
    // Health is written only when clamping changed it, so the observer hears only real
    // corrections: a health of -3 becomes 0 and is reported as an amount of -3.
    if (kept != pHealth[slot]) setHealth(slot, kept, 0, kHarmBounds);
}

void SetUpHealth(int slot) { setHealth(slot, maxHealth, 0, kHarmSetUp); }

void Stun(int victim, int points) { pHP[victim] -= points; }

void StunReal(int victim, float points) { pHP[victim] = truncatedLoss(pHP[victim], points); }

void StunOut(int victim) { pHP[victim] = 0; }

void GainStun(int slot, int points) { pHP[slot] += points; }

void GainStunReal(int slot, float points) { pHP[slot] = static_cast<int>(static_cast<float>(pHP[slot]) + points); }

void SetStun(int slot, int points) { pHP[slot] = points; }

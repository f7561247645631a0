// Per-slot state, second group: health and condition, the attributes copied from the
// roster, and the links between two slots (grapples, holds, pins, counts, fouls).
// A link holds the other slot's number, 0 for none; both ends change together.
#pragma once

#include <algorithm>

#include "platform/audio.h"
#include "state/slot_count.h"

// Full health at the usual damage setting, and with high damage. Down times are measured
// from kFullHealth whatever the setting, so a wrestler low on health stays down longer.
constexpr int kFullHealth = 200;
constexpr int kFullHealthHighDamage = 100;
extern int maxHealth;                    // full health this match: one of the two above

// ---- health and condition -----------------------------------------------------------------
extern int pHealth[kSlotEntries];        // 0..maxHealth
extern int pHP[kSlotEntries];            // stun points, capped at pHealth / 10 + 5
extern int pDT[kSlotEntries];            // down time in ticks
extern int pDown[kSlotEntries];          // 1 while lying on the mat
extern int pDazed[kSlotEntries];
extern int pDazeTim[kSlotEntries];
extern int pInjured[kSlotEntries];       // 0 none, kMildlyInjured, kBadlyInjured
constexpr int kMildlyInjured = 1, kBadlyInjured = 2;
extern int pBloody[kSlotEntries];        // 1: bleeding, head drawn bloodied
extern int pHeat[kSlotEntries];          // momentum 0..100
extern int pSpecial[kSlotEntries];       // 1 in special mode
extern int pSpecialTim[kSlotEntries];    // special points: 1000, each special move costs 300
extern int pTapping[kSlotEntries];       // 1 when tapping out of a hold
extern int pWrenchTim[kSlotEntries];     // on a holder: how long the hold may last

// ---- attributes ----------------------------------------------------------------------------
extern int attPop[kSlotEntries];
extern int attEnd[kSlotEntries];
extern int attStr[kSlotEntries];         // 100 in special mode
extern int attSkl[kSlotEntries];         // 1000 in special mode
extern int attAgl[kSlotEntries];
extern int attTheme[kSlotEntries];       // entrance theme 0..no_themes
extern int attPitch[kSlotEntries];
extern plat::Channel chTheme[kSlotEntries];
extern int attWeapon[kSlotEntries];      // weapon kind brought into the match

// An attribute as the rolls and bounds built on it read it: 1..100, whatever a roster
// file held (0 would make a one-in-(3 x popularity) roll certain every tick).
inline int RollAttribute(int value) { return std::clamp(value, 1, 100); }

// ---- links ----------------------------------------------------------------------------------
extern int pGrappling[kSlotEntries];     // on the attacker: the slot it holds
extern int pGrappler[kSlotEntries];      // on the held slot: who holds it
extern int pSubmitting[kSlotEntries];    // on a holder: the victim of its submission hold
extern int pHurting[kSlotEntries];       // on a striker: the victim of this swing
extern int pPinning[kSlotEntries];
extern int pPinner[kSlotEntries];
extern int pCounting[kSlotEntries];      // on a referee: the slot he counts or checks for
extern int pCounter[kSlotEntries];       // on a counted slot: the referee
extern int pCount[kSlotEntries];         // on a referee: count reached 0..3
extern int pCountSpeed[kSlotEntries];    // on a referee: ticks between counts
extern int pRefsMan[kSlotEntries];       // on a referee: the slot credited with the fall
extern int pRefsV[kSlotEntries];         // on a referee: the slot charged with it
extern int pWatched[kSlotEntries];       // 1 while a referee watches the slot
extern int pWatcher[kSlotEntries];
extern int pFallsFor[kSlotEntries];
extern int pFallsAgainst[kSlotEntries];

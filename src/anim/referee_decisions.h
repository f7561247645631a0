// The referee at work: kneeling at a pin (44) and counting it (45), calling a count or a
// check off (46), giving the decision that scores a fall (47), watching a submission
// hold (48) and checking a downed wrestler for a knock-out, an injury or blood (49).
// The referee counts start these (match/referee_counts.cpp); DQ starts the decision.
#pragma once

#include "combat/referee_calls.h"
#include "state/anim_numbers.h"

void RefereeKneels(int r);      // 44
void RefereeCounts(int r);      // 45
void RefereeStops(int r);       // 46
void RefereeDecides(int r);     // 47
void RefereeWatchesHold(int r); // 48
void RefereeChecksDown(int r);  // 49
// Every slot, every tick, first in its animation step: a referee no longer at his count
// or check lets go of the slot he counted, and a slot lets go of a referee who no longer
// counts him once he starts a new pin or hold.
void CountLinks(int cyc);

// Ticks between two counts of a computer referee: the plain count, the fast count for a
// friend (or against an enemy) and the slow count against a friend (or for an enemy).
constexpr int kCountSpeedPlain = 80, kCountSpeedFast = 45, kCountSpeedSlow = 150;
// A fall is counted on the third count.
constexpr int kCountsForFall = 3;

// pCountSpeed[r] from the referee's friend and enemy against the pinner p and the pinned
// v. A friend or enemy of 0 means none and matches nobody.
void UpdateCountSpeed(int r, int p, int v);

// Whether a wrestler in a given animation can be reached by an attack: 1 as a standing
// target (strikes, dives, the standing grab), 2 as a downed target (ground strikes,
// splashes, the ground grab), 0 out of reach. Indexed by the target's animation number.
#pragma once

constexpr int kViableStanding = 1;
constexpr int kViableDowned = 2;

extern int AttackViable[601];

// Start-up.
void FillAttackViability();

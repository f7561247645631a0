// Showing off to the crowd: the taunt (60), held for as long as Taunt is, and the
// special taunt (61) at full heat, which opens the special state.
#pragma once

#include "state/anim_numbers.h"

void Taunt(int cyc);
void SpecialTaunt(int cyc);

constexpr int kSpecialTauntOpens = 2, kSpecialTauntEnds = 61;
constexpr int kSpecialBudget = 1000;   // what the special state opens with

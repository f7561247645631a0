// The tag-team apron: the legal man's hand slap as he tags out, and each apron
// position's four states for a partner: going out to it, waiting there (calling for the
// tag), taking the tag, and climbing back into the ring. Nobody in them can be struck,
// grabbed or knocked down, and none of them changes pInside: a partner on the apron
// still counts as inside, as he was when he went out.
#pragma once

#include "state/anim_numbers.h"

// The slap (kAnimTagSlap): 25 ticks, then standing, no longer legal, with 300 ticks to
// leave the ring before the referee wants him out.
void TagSlap(int cyc);

// Whichever apron state the slot is in, if any. Within a position the states only hand
// forward (out, wait, take the tag, in), so a hand-over runs the next state in the same
// step with its counter at 0, as the chain would.
void ApronStates(int cyc);

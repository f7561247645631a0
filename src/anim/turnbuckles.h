// Up and down the corner posts: a fixed path by ticks from the foot of a post to its top,
// where the climber perches, and back down from the perch. A wrestler who climbs a post
// that someone is already perched on knocks him off the top. These set position, layer
// and facing themselves: the match does not check the ring zones while they run.
#pragma once

#include "state/anim_numbers.h"

// Where a perched wrestler sits: the depth tells a back post from a front one.
constexpr float kBackPerchDepth = 100.0f, kFrontPerchDepth = 248.0f;
constexpr float kBackPerchX = 208.0f, kFrontPerchX = 248.0f;   // right posts; left ones negated

// The tick of a climb up on which the climber reaches the top and knocks off whoever sits
// there.
constexpr int kKnockOffTick = 30;

// The block of each climb up (336, 338, 340, 342) and down (337, 339, 341, 343).
void TurnbuckleClimb(int cyc);

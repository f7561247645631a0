// Condition: a slot's recovery, stun, daze, gaits, falls, breathing, heat and special
// state, once per tick before its animation step, for every slot whatever its job and
// whatever the state of the match.
#pragma once

void Condition(int i);

constexpr int kWeakHealth = 30;          // at or below this a wrestler walks weakly
constexpr int kWeakFrame = 10, kDazedFrame = 15;
constexpr float kDazedSpeed = -0.4f;     // a dazed wrestler staggers back from where he goes
constexpr float kInjuredSpeed = 0.5f;
constexpr float kSpecialSpeedGain = 0.5f;
constexpr int kShortestBreath = 20, kLongestBreath = 150;
constexpr int kSpecialStrength = 100, kSpecialSkill = 1000;

// The strikes: punch (10), kick (11), big attack (12) and the chair shot (18) at
// standing opponents, and the ground strikes and weapon swings. Each lands on one tick
// through the strike hit test, hurts its victims and ends in standing.
#pragma once

#include "state/anim_numbers.h"

void Punch(int cyc);
void Kick(int cyc);
void BigAttack(int cyc);
void ChairShot(int cyc);

// The strikes at a downed opponent and with a weapon in hand: stomp (13), crush (14),
// weapon swing (15) and the weapon blow at a downed opponent (16).
void Stomp(int cyc);
void Crush(int cyc);
void WeaponSwing(int cyc);
void WeaponBlowDown(int cyc);

// The tick each strike lands and the tick it ends.
constexpr int kPunchLands = 16, kPunchEnds = 35;
constexpr int kKickLands = 21, kKickEnds = 45;
constexpr int kBigLands = 26, kBigEnds = 60;
constexpr int kChairLands = 26, kChairPutDown = 50, kChairEnds = 60;
constexpr int kStompLands = 21, kStompEnds = 40;
constexpr int kCrushLands = 31, kCrushEnds = 70;
constexpr int kSwingLands = 16, kSwingEnds = 55;
constexpr int kBlowDownLands = 16, kBlowDownEnds = 60;
constexpr float kGroundStrikeReach = 35.0f;

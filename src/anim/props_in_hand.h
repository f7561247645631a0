// Handling the arena's props: bend down and pick up a weapon or an item (50), put the
// item down (51), set broken items alight (52), show a freshly taken weapon (53), put the
// weapon down (54), and set a carried broken item back up (55). A weapon is held in the
// hand, an item overhead; a wrestler has at most one of the two.
#pragma once

#include "state/anim_numbers.h"

void PickUp(int cyc);
void PutItemDown(int cyc);
void SetAlight(int cyc);
void WeaponReady(int cyc);
void PutWeaponDown(int cyc);
void SetItemUp(int cyc);

// The bend of a pick-up: weapons are within grasp over the first window, items over the
// second, so a weapon in reach always wins over an item.
constexpr int kPickWeaponFrom = 11, kPickWeaponTo = 24;
constexpr int kPickItemFrom = 16, kPickItemTo = 29;
constexpr int kPickBurnsAt = 35, kPickEnds = 55;
constexpr int kItemDownAt = 15, kItemDownEnds = 45;
constexpr int kSetAlightAt = 25, kSetAlightEnds = 60;
constexpr int kWeaponReadyEnds = 45;
constexpr int kWeaponDownAt = 15, kWeaponDownEnds = 25;
constexpr int kItemMendAt = 15, kItemSetDownAt = 30, kItemSetUpEnds = 45;

// Props per tick: items and weapons follow their carriers, lie on their layers and burn
// out.
#pragma once

void UpdateItems();
void UpdateWeapons();

// Where a slot's feet reach a prop to pick it up: the kind's half-width either side, from
// the kind's top (plus 5) behind the prop to 10 in front of it, every bound open.
struct PickUpBox {
    float left, right, top, bottom;
};
// The pick-up box of weapon slot w, or of item slot k (slots 1 up to the tables' size).
PickUpBox WeaponPickUpBox(int w);
PickUpBox ItemPickUpBox(int k);

// Whether cyc's feet stand in the pick-up box of weapon slot w, or of item slot k. A slot
// number outside the tables reaches nothing.
bool ReachesWeapon(int cyc, int w);
bool ReachesItem(int cyc, int k);

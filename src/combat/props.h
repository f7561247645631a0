// Props per tick: items and weapons follow their carriers, lie on their layers and burn
// out.
#pragma once

void UpdateItems();
void UpdateWeapons();

// Whether cyc's feet stand in the pick-up box of weapon slot w, or of item slot k: the
// kind's half-width either side, from the kind's top (plus 5) behind the prop to 10 in
// front of it, every bound open. A slot number outside the tables reaches nothing.
bool ReachesWeapon(int cyc, int w);
bool ReachesItem(int cyc, int k);

// Props per tick: items and weapons follow their carriers, lie on their layers and burn
// out.
#pragma once

void UpdateItems();
void UpdateWeapons();

// Lets go of what slot cyc carries overhead and holds in hand.
void Drop(int cyc);

// Props per tick: items and weapons follow their carriers, lie on their layers and burn
// out.
#pragma once

void UpdateItems();
void UpdateWeapons();

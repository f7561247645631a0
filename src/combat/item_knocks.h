// What a landing or a blast does to a prop lying on the floor: it is knocked a little
// aside and turned to face 0, an item may break or catch fire, and a TNT that went off is
// carried off.
#pragma once

// Item slot i / weapon slot w: up to 15 aside in x and 5 in depth, facing 0.
void KnockItem(int i);
void KnockWeapon(int w);
// Item slot i breaks if it was whole; a broken or burning item stays as it is.
void BreakItem(int i);
// Weapon slot w (a TNT that went off) lands out on a side floor, clear of the ring, on
// the side of the ring it lay on.
void CarryOffToASideFloor(int w);
// Item slot i starts to burn, with the burst of flame and its fire looping on chFire.
// An item already burning keeps its fire as it is.
void SetItemAlight(int i);

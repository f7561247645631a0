// The reach for a downed man, whose ground grapples the game does not have yet: its start
// is real, so the computer and the player can press for it, but the slot is handed
// straight back, standing and free to act, instead of freezing in a state nothing drives.
#pragma once

void UnbuiltAction(int cyc);

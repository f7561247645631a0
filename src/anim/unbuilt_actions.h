// Actions whose animations the game does not have yet (the grab and the reach for a
// downed man, picking things up, setting an item alight): their start is real, so the
// computer and the player can press for them, but the slot is handed straight back,
// standing and free to act, instead of freezing in a state nothing drives.
#pragma once

void UnbuiltAction(int cyc);

// Letting go of what a wrestler carries, on a blow, a fall or a move's start.
#pragma once

// Slot cyc lets go of the item it carries and the weapon it holds: each lands at its
// feet and the slot stands and walks in its own stance again (letting go of an item also
// gives back its normal speed). Nothing happens when it carries and holds nothing.
void Drop(int cyc);

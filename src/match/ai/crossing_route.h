// The computer's way between the ring and the floors round it. A slot walks straight at
// its target box; where the box lies in another part of the arena the straight walk can
// end against an edge it cannot pass: in a ring corner, where neither rope's crossing is
// pressed, or at a side floor's edge beside the front floor. The route moves the box, on
// one axis only, into the span of the crossing that leads towards the target's part (or
// onto the floor that joins two others), so the slot walks along the rope to it and
// presses through; past it the box is the target's own again.
#pragma once

// Moves the span [low, high] inside [least, most], keeping its size where it fits.
void FitInto(float& low, float& high, float least, float most);

// Slot i's target box routed through the crossing between the part of the arena that
// holds him and the part the box lies in: for a computer referee or wrestler taking part
// in a running match without the cage (which keeps everyone to his side of it). A
// referee in the ring whom no fall calls out of it has his box pulled into the ring, and
// a referee's box in the ringside gap (a man lying on an apron) is pulled into the part
// nearest to it; a wrestler's is left as it is (his tag-team spots lie there, and he
// pushes into the ropes towards them on purpose).
void RouteThroughCrossings(int i);

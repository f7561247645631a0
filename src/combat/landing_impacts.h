// Landing impacts: a body that comes down on what lies under it. Items break, burn and
// are knocked aside, weapons are knocked aside, TNT explodes and is carried off to a side
// floor, cage walls and the backdrop set hurt; every hit costs health and down time and
// rolls for a cut and an injury. Outside a match (the style editor's preview) nothing
// happens.
#pragma once

// The landing of cyc where it stands on the items, weapons, cage walls and the set under
// it; nothing happens when nothing lies there.
void Land(int cyc);

// The landing of victim at the landing line landY of a move (the depth the move began
// at, not where the lifted body is now): what lies under it, and the other bodies it
// crushes.
void LandOnLine(int victim, int landY);

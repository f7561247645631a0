// Landing impacts: a body that comes down on what lies under it.
#pragma once

// The landing of cyc where it stands on the items, weapons, cage walls and the set under
// it; nothing happens when nothing lies there.
void Smash(int cyc);

// The weapon in a wrestler's hand as the animations and the pose rows read it: its kind
// and the poses of its group (a wrestler holding a weapon is drawn from the group's
// frames).
#pragma once

#include "state/lookup.h"
#include "state/weapons.h"

// The kind of the weapon slot cyc holds, 0 when his hands are empty.
inline int HeldKind(int cyc) { return pHolding[cyc] > 0 ? Lookup(weapType, pHolding[cyc]) : 0; }

// Pose n of the group of the weapon cyc holds.
inline int HeldPose(int cyc, int n) { return Lookup(weapFrame, HeldKind(cyc)) + n; }

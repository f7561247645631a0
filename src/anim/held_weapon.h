// The strikes and flights still read the weapon in hand from here; it lives in
// state/held_weapon.h, where the pose rows read it too.
#pragma once

#include "state/held_weapon.h"

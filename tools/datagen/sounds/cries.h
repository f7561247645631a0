// The wrestlers' cries of pain and the referee's counts.
#pragma once

#include "sounds/signal.h"

namespace sounds {

// n 1 .. 4: 1 and 2 under a squeeze, 2 and 3 at impacts, 4 the tap-out cry.
Samples painCry(int n, bool female, SynthRandom& rng);
// n 1 .. 3: a slap on the mat and the referee's call, each count its own.
Samples refereeCount(int n, SynthRandom& rng);

}  // namespace sounds

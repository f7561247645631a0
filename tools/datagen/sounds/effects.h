// The sound effects, each synthesised from noise, partials and envelopes. Every maker
// draws only from the generator it is given.
#pragma once

#include "sounds/signal.h"

namespace sounds {

// Strikes of rising weight, 1 .. 4 (4 also rings like a metal sign).
Samples hitSound(int weight, SynthRandom& rng);
Samples fallSound(SynthRandom& rng);
Samples impactSound(SynthRandom& rng);
Samples explodeSound(SynthRandom& rng);
Samples shuffleSound(SynthRandom& rng);
Samples stabSound(SynthRandom& rng);
Samples bleedSound(SynthRandom& rng);
Samples micSound(SynthRandom& rng);

Samples chairSound(SynthRandom& rng);
Samples woodSound(SynthRandom& rng);
Samples glassSound(SynthRandom& rng);
Samples trashSound(SynthRandom& rng);
Samples cartSound(SynthRandom& rng);
Samples tacksSound(SynthRandom& rng);
Samples bellSound(SynthRandom& rng);
Samples whistleSound(SynthRandom& rng);
// A seamless loop: its last sample runs on into its first.
Samples fireLoop(SynthRandom& rng);
Samples burnSound(SynthRandom& rng);

}  // namespace sounds

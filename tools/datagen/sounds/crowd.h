// The crowd: 1 the murmur of a full house (a seamless loop), 2 a cheer, 3 booing,
// 4 the "ooh" at a hard landing, 5 a shocked gasp, 6 a rising "whoa", 7 a big ovation.
#pragma once

#include "sounds/signal.h"

namespace sounds {

constexpr int kCrowdSounds = 7;
Samples crowdSound(int n, SynthRandom& rng);
bool crowdSoundLoops(int n);

}  // namespace sounds

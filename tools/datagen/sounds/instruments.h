// The band: a drum kit, a bass, three lead voices and three chord instruments, each
// rendering one note (mono) that the sequencer pans and mixes.
#pragma once

#include <vector>

#include "sounds/signal.h"

namespace sounds {

enum class LeadKind { Saw, Square, Brass };
enum class CompKind { Guitar, Stab };

// Drum hits made once per song and reused, with a few variants of the hi-hat so that
// fast patterns do not sound like a machine gun.
struct DrumKit {
    Samples kick, snare, clap, openHat, crash;
    Samples closedHat[3];
    Samples tom[3];   // high, middle, low
};
DrumKit makeDrumKit(SynthRandom& rng);

Samples bassNote(float hz, double seconds, float velocity);
Samples leadNote(LeadKind kind, float hz, double seconds, float velocity, SynthRandom& rng);
// A distorted power chord (root, fifth, octave); muted ones are short and dark.
Samples guitarChord(float rootHz, double seconds, bool muted, SynthRandom& rng);
// A short brassy chord, bright at the front.
Samples stabChord(const std::vector<float>& hz, double seconds, SynthRandom& rng);
// A slow, soft chord that swells in and fades out.
Samples padChord(const std::vector<float>& hz, double seconds, SynthRandom& rng);

}  // namespace sounds

// A small formant voice: a glottal buzz (with breath and strain) through four band-pass
// resonators that glide between vowel targets. Pain cries, the referee's counts and
// every voice in the crowd are made with it.
#pragma once

#include "sounds/signal.h"

namespace sounds {

struct Utterance {
    double seconds = 0.5;
    // Vowel targets spread evenly over the duration and glided between:
    // a (father) o (law) u (boot) U (book) A (cup) E (cat) e (bed) i (see) I (bit)
    // @ (a neutral "uh") r (r-coloured) n (a nasal hum) w (the start of a "w").
    const char* vowels = "a";
    float pitchStart = 150, pitchPeak = 170, pitchEnd = 120;   // Hz
    float peakAt = 0.3f;          // where in the duration the pitch peaks, 0 .. 1
    float formantScale = 1.0f;    // 1 a man's vocal tract, about 1.17 a woman's
    float breath = 0.1f;          // 0 clean buzz .. 1 only breath
    float strain = 0.0f;          // 0 .. 1: jitter and a rough undertone, for cries
    float attack = 0.03f, release = 0.1f;   // seconds
    float vibrato = 0.0f;         // depth in semitones
};

Samples voice(const Utterance& line, SynthRandom& rng);

}  // namespace sounds

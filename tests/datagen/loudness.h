// Loudness in the manner of a broadcast loudness meter: the signal K-weighted (a shelf
// that lifts the presence range the ear favours and a high-pass under the bass), its
// power summed over the channels, in dB of full scale (LUFS-like, -0.691 offset).
#pragma once

#include "decoded_sound.h"

namespace sound_check {

struct Loudness {
    double loudest = -100;      // the loudest 400 ms window: how loud a blow is heard
    double integrated = -100;   // the gated mean of the windows: how loud a bed of sound sits
};

// The loudness of d played at channel gain `gain` (1 = as the file stands).
Loudness measureLoudness(const Decoded& d, double gain = 1.0);

}  // namespace sound_check

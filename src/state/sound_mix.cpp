#include "state/sound_mix.h"

#include <cmath>

namespace {

struct MixLevel {
    SoundKind kind;
    float decibels;   // against the file's own level; 0 plays it as made
};

// Measured with a loudness meter on the generated files (the data generator's tests
// print the table): at an average attendance the crowd's murmur sits about 6 dB under
// the softest punch, and the match music some 4 dB under the murmur and 11 under the
// softest punch, where the files alone had the music as loud as the referee's count.
constexpr MixLevel kMix[] = {
    {SoundKind::MenuMusic, 0},  {SoundKind::EntranceTheme, 0}, {SoundKind::MatchMusic, -16},
    {SoundKind::CrowdNoise, -6}, {SoundKind::CrowdReaction, 0}, {SoundKind::Blow, 0},
    {SoundKind::Cry, 0},        {SoundKind::RefereeCount, 0},  {SoundKind::Effect, 0},
};

}  // namespace

float MixGain(SoundKind kind) {
    for (const MixLevel& m : kMix)
        if (m.kind == kind) return std::pow(10.0f, m.decibels / 20.0f);
    return 1.0f;
}

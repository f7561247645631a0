#include "state/sound_mix.h"

#include <cmath>

namespace {

struct MixLevel {
    SoundKind kind;
    float decibels;   // against the file's own level; 0 plays it as made
};

// Measured on a whole match as OpenAL Soft mixes it (the data generator's tests record
// one and print the table). Every punch, kick, landing, cry and count stands 6 LU or more
// over the crowd's murmur and the music round it, even before a sold-out hall, whose
// murmur plays at its channel's full volume; a crowd's reaction swells under the blow it
// answers; and before an average crowd the music sits just under the murmur, heard.
constexpr MixLevel kMix[] = {
    {SoundKind::MenuMusic, 0},   {SoundKind::EntranceTheme, 0},   {SoundKind::MatchMusic, -17},
    {SoundKind::CrowdNoise, -9}, {SoundKind::CrowdReaction, -8}, {SoundKind::Blow, 0},
    {SoundKind::Cry, 0},         {SoundKind::RefereeCount, 0},    {SoundKind::Effect, 0},
};

// Everything plays this much under the files' own level: at a match's heaviest moment a
// slam, the landing, a heavy blow and both men's cries start on one tick, and together
// they would pass full scale.
constexpr float kMasterDecibels = -4;

float gainOf(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

}  // namespace

float MixGain(SoundKind kind) {
    for (const MixLevel& m : kMix)
        if (m.kind == kind) return gainOf(m.decibels);
    return 1.0f;
}

float MasterGain() { return gainOf(kMasterDecibels); }

#include "state/sound_mix.h"

#include <cmath>

namespace {

struct MixLevel {
    SoundKind kind;
    float decibels;   // against the file's own level; 0 plays it as made
    // How many of the kind start within `window` ticks and sound at once (0: any), and
    // what each voice of the kind started in the window takes off the next one's level.
    int window = 1, starts = 0, atOnce = 0;
    float duckDecibels = 0;
};

// Measured on a whole match as OpenAL Soft mixes it (the data generator's tests record
// one and print the table). Every punch, kick, landing, cry and count stands 6 LU or more
// over the crowd's murmur and the music round it, even before a sold-out hall, whose
// murmur plays at its channel's full volume; a crowd's reaction swells under the blow it
// answers; and before an average crowd the music sits just under the murmur, heard.
//
// A battle royal lands several blows within a few ticks, on several men, each with its
// cries and its crowd's answer: ten sounds and more start together, and their attacks
// pass full scale. A slam's landing, its impact and a blow are three, so three blows
// start within a tenth of a second (an attack's length), each a little under the one
// before; two men's cries; and the crowd answers once in half a second, with two answers
// sounding at most, or the stacked roars rise over the blows they answer.
constexpr int kAttackTicks = 6, kAnswerTicks = 30;
constexpr MixLevel kMix[] = {
    {SoundKind::MenuMusic, 0},
    {SoundKind::EntranceTheme, 0},
    {SoundKind::MatchMusic, -17},
    {SoundKind::CrowdNoise, -9},
    {SoundKind::CrowdReaction, -8, kAnswerTicks, 1, 2},
    {SoundKind::Blow, 0, kAttackTicks, 3, 0, -3},
    {SoundKind::Cry, 0, kAttackTicks, 2, 2, -4},
    {SoundKind::RefereeCount, 0},
    {SoundKind::Effect, 0, kAttackTicks, 3, 0, -3},
};

// Everything plays this much under the files' own level: at a match's heaviest moment a
// slam, the landing, a heavy blow and both men's cries start on one tick, and together
// they would pass full scale. In a battle royal of twenty, what the kinds' limits let
// through on the busiest ticks still rides on the last blows' and cries' tails: one
// decibel more keeps those moments under full scale.
constexpr float kMasterDecibels = -5;

float gainOf(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

const MixLevel* levelOf(SoundKind kind) {
    for (const MixLevel& m : kMix)
        if (m.kind == kind) return &m;
    return nullptr;
}

}  // namespace

float MixGain(SoundKind kind) {
    const MixLevel* m = levelOf(kind);
    return m ? gainOf(m->decibels) : 1.0f;
}

float MasterGain() { return gainOf(kMasterDecibels); }

int MixGroup(SoundKind kind) { return static_cast<int>(kind) + 1; }

plat::VoiceLimit MixVoices(SoundKind kind) {
    const MixLevel* m = levelOf(kind);
    if (!m) return {};
    return {m->window, m->starts, m->atOnce, gainOf(m->duckDecibels)};
}

void SetMixVoiceLimits() {
    for (const MixLevel& m : kMix) plat::setVoiceLimit(MixGroup(m.kind), MixVoices(m.kind));
}

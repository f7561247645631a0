// The game's mix: how loud each kind of sound plays against the others, as a gain on the
// level the sound's file was made at. The blows, the cries and the referee's count are
// what a player must hear in a match; the match music sits well under them and under
// the crowd, which it only colours.
#pragma once

#include "platform/audio.h"

enum class SoundKind {
    MenuMusic,       // the title and menu music: nothing to compete with
    EntranceTheme,   // a wrestler's walk to the ring, and the winner's theme
    MatchMusic,      // the music under a match, from the bell on
    CrowdNoise,      // the crowd's murmur, looping for the whole match
    CrowdReaction,   // cheers, boos and roars
    Blow,            // punches, kicks, slams and landings
    Cry,             // the wrestlers' pain cries
    RefereeCount,    // one, two, three
    Effect,          // the bell, props, weapons, fire and the menus' clicks
};

// The gain a sound of this kind plays at, 0..1 (1 for a kind the mix leaves as made).
float MixGain(SoundKind kind);
// The gain of the whole game's sound over the kinds' levels, 0..1: its headroom.
float MasterGain();
// The audio layer's voice group of a kind's sounds.
int MixGroup(SoundKind kind);
// How many sounds of a kind start and sound together, and how the later ones of a tick
// are ducked: what a crowded moment of a battle royal leaves heard.
plat::VoiceLimit MixVoices(SoundKind kind);
// Hands every kind's voice limits to the audio layer.
void SetMixVoiceLimits();

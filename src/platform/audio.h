// The audio layer: Ogg Vorbis samples played on channels, and a PCM stream for movie
// sound. Without an audio device (or headless) everything still works and stays
// silent; headless mode records what was played for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

using Sound = int;    // 0 = no sound
using Channel = int;  // 0 = no channel

Sound loadSound(const std::string& path, bool loop);
void freeSound(Sound sound);
// Every play takes a new channel. Playing sound 0 does nothing and returns 0. A one-shot
// sound played again on the tick it was already played on is heard once: the second
// channel plays as long, silent.
Channel playSound(Sound sound);
void stopChannel(Channel channel);
// The level a sound plays at on every channel, 0..1 (1 as loaded): the game's mix.
void setSoundGain(Sound sound, float gain);
// The level of everything played, sounds, music and movies alike, 0..1: the headroom
// the game's mix leaves under full scale. Kept from one audio start to the next.
void setMasterGain(float gain);
// Voices of one group of sounds (a kind of the game's mix: the blows, the cries, the
// crowd's answers) that may start together. However many sounds of a kind a crowded
// moment starts, the ear hears a few of them; their attacks add up past full scale all
// the same, and they bury what plays under them. A one-shot play over a limit is kept by
// the clock alone, as long and silent, as a second play of one sound on one tick is;
// under the limits, each voice of the group started in the window before it takes `duck`
// off its level. Loops are never limited. A field of 0 leaves that limit off.
struct VoiceLimit {
    int window = 1;      // ticks, this one included, over which starts are counted
    int starts = 0;      // voices of the group that start within the window
    int atOnce = 0;      // voices of the group that sound at once
    float duck = 1.0f;   // level factor for each voice of the group started in the window
};
void setVoiceLimit(int group, VoiceLimit limit);
// The group a sound's plays belong to (0, as loaded: none).
void setSoundGroup(Sound sound, int group);
// A channel's own volume, 0..1; it plays at its sound's gain times this.
void setChannelVolume(Channel channel, float volume);
// What a channel plays at now (gain times volume), 0 for a stale or 0 channel and for a
// play its group's limits left silent.
float channelLevel(Channel channel);
void pauseChannel(Channel channel, bool paused);
// Safe on any value, stale and 0 included.
bool channelPlaying(Channel channel);

// ---- movie sound ---------------------------------------------------------------------
using Stream = int;
Stream openStream(int sampleRate, int channels);
// Queues interleaved signed 16-bit frames.
void queueStream(Stream stream, const std::int16_t* samples, int frames);
// Seconds of queued sound that have been played so far (0 with no device).
double streamPlayedSeconds(Stream stream);
int streamQueuedFrames(Stream stream);
void closeStream(Stream stream);
int liveStreamCount();

// ---- headless record --------------------------------------------------------------------
struct PlayRecord {
    std::int64_t tick;   // virtual clock tick when played
    std::string path;    // the file the sound came from
    Channel channel;
    float gain;          // the level it started at: the sound's mix level, ducked by its
                         // group's voices, 0 for a play left silent
};
const std::vector<PlayRecord>& playLog();
void clearPlayLog();

}  // namespace plat

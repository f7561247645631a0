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
// A channel's own volume, 0..1; it plays at its sound's gain times this.
void setChannelVolume(Channel channel, float volume);
// What a channel plays at now (gain times volume), 0 for a stale or 0 channel.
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
    float gain;          // the sound's mix level when it was played
};
const std::vector<PlayRecord>& playLog();
void clearPlayLog();

}  // namespace plat

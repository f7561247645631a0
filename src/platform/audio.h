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
// Every play takes a new channel. Playing sound 0 does nothing and returns 0.
Channel playSound(Sound sound);
void stopChannel(Channel channel);
void setChannelVolume(Channel channel, float volume);   // 0..1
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
};
const std::vector<PlayRecord>& playLog();
void clearPlayLog();

}  // namespace plat

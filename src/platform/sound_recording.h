// A headless run's sound, mixed by OpenAL Soft as a player's sound card would get it and
// written to a WAV file. The run's clock is virtual and far faster than real time, so the
// mix cannot come from a device that plays in real time: OpenAL Soft's loopback device
// mixes only when asked, and the clock asks for one tick of sound after every tick.
// Platform-internal.
#pragma once

#include <AL/alc.h>

#include <string>

namespace plat::detail {

// What the recording is made at: CD rate, stereo, 32-bit float samples (so a mix that
// goes past full scale is written as it is, not clipped).
constexpr int kRecordingRate = 44100;
constexpr int kRecordingChannels = 2;

// Opens the loopback device and starts the file; null, with a message on stderr, when
// either fails (the run then plays silent).
ALCdevice* startSoundRecording(const std::string& path);
// The attributes its context is made with: the recording's format, and no limiter, so
// the mix is recorded as loud as it is.
const int* recordingAttributes();
// Mixes one tick (1/hz s) more into the file: the sound the tick before it started.
void recordTick(int hz);
// Completes the file and closes the device (the caller has destroyed its context).
void finishSoundRecording();

}  // namespace plat::detail

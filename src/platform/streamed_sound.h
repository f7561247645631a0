// Long sounds (the music) played from their Ogg files a little at a time: a few short
// buffers decoded ahead and queued on the channel's OpenAL source, topped up by a
// feeder thread, so a playing song holds a fraction of a second of sound, not all of it.
// Only with a device; platform-internal.
#pragma once

#include <AL/al.h>

#include <memory>

#include "platform/ogg_decoder.h"

namespace plat::detail {

// Sounds longer than this are streamed; shorter ones are decoded whole once and played
// from one buffer (they are played often, and many at once).
constexpr double kStreamedSoundSeconds = 6.0;

class StreamedPlay;

// Starts the file playing on source (which the caller owns and gets back, stopped and
// empty, after stopStreamedPlay); null when the file does not decode.
std::shared_ptr<StreamedPlay> startStreamedPlay(OggStream::Bytes file, ALuint source, bool loop);
// Stops it for good and takes its buffers off the source.
void stopStreamedPlay(StreamedPlay& play);
void pauseStreamedPlay(StreamedPlay& play, bool paused);
// Still sounding, or paused: a loop until stopped, a single play until its last buffer ends.
bool streamedPlayAlive(StreamedPlay& play);
// Feeds every play at once, as the feeder thread does every little while: for a mix that
// runs ahead of real time.
void feedStreamedPlaysNow();
// Stops every play and the feeder thread (before the context goes).
void stopAllStreamedPlays();

}  // namespace plat::detail

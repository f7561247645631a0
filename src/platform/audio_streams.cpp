// PCM streams (movie sound): buffers queued on an OpenAL source, played as they come.
// Without a device a stream takes the sound and drops it.
#include <AL/al.h>

#include <deque>
#include <map>

#include "platform/audio.h"
#include "platform/layers.h"

namespace plat {
namespace {

struct StreamRec {
    ALuint source = 0;
    int rate = 0;
    int channels = 0;
    std::deque<std::pair<ALuint, int>> queued;   // buffer, frames
    std::int64_t playedFrames = 0;               // in buffers already finished
    std::int64_t queuedFrames = 0;               // in buffers not yet finished
};

std::map<Stream, StreamRec> g_streams;
Stream g_nextStream = 1;

void reclaim(StreamRec& s) {
    if (!s.source) return;
    ALint done = 0;
    alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &done);
    while (done-- > 0 && !s.queued.empty()) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(s.source, 1, &buffer);
        s.playedFrames += s.queued.front().second;
        s.queuedFrames -= s.queued.front().second;
        s.queued.pop_front();
        alDeleteBuffers(1, &buffer);
    }
}

void release(StreamRec& s) {
    if (!s.source) return;
    alSourceStop(s.source);
    reclaim(s);
    alSourcei(s.source, AL_BUFFER, 0);
    for (auto& q : s.queued) alDeleteBuffers(1, &q.first);
    alDeleteSources(1, &s.source);
    s.source = 0;
}

}  // namespace

namespace detail {
void closeAllStreams() {
    for (auto& entry : g_streams) release(entry.second);
    g_streams.clear();
}
}  // namespace detail

Stream openStream(int sampleRate, int channels) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2)) return 0;
    StreamRec s;
    s.rate = sampleRate;
    s.channels = channels;
    if (detail::audioHasDevice()) {
        alGetError();
        alGenSources(1, &s.source);
        if (alGetError() != AL_NO_ERROR) s.source = 0;
    }
    const Stream id = g_nextStream++;
    g_streams[id] = s;
    return id;
}

void queueStream(Stream stream, const std::int16_t* samples, int frames) {
    const auto it = g_streams.find(stream);
    if (it == g_streams.end() || !samples || frames <= 0) return;
    StreamRec& s = it->second;
    if (!s.source) return;
    reclaim(s);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, s.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples,
                 ALsizei(std::size_t(frames) * std::size_t(s.channels) * sizeof(std::int16_t)), ALsizei(s.rate));
    alSourceQueueBuffers(s.source, 1, &buffer);
    s.queued.emplace_back(buffer, frames);
    s.queuedFrames += frames;
    // A source that ran dry stops; start it again with the new sound.
    ALint state = AL_STOPPED;
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(s.source);
}

namespace {
// A live stream with a device, brought up to date, and the frames of its current
// buffer already played; null for anything else.
StreamRec* liveStream(Stream stream, ALint& offset) {
    const auto it = g_streams.find(stream);
    if (it == g_streams.end() || !it->second.source) return nullptr;
    StreamRec& s = it->second;
    reclaim(s);
    offset = 0;
    if (!s.queued.empty()) alGetSourcei(s.source, AL_SAMPLE_OFFSET, &offset);
    return &s;
}
}  // namespace

double streamPlayedSeconds(Stream stream) {
    ALint offset = 0;
    const StreamRec* s = liveStream(stream, offset);
    return s ? double(s->playedFrames + offset) / double(s->rate) : 0.0;
}

int streamQueuedFrames(Stream stream) {
    ALint offset = 0;
    const StreamRec* s = liveStream(stream, offset);
    return s ? int(s->queuedFrames - offset) : 0;
}

void closeStream(Stream stream) {
    const auto it = g_streams.find(stream);
    if (it == g_streams.end()) return;
    release(it->second);
    g_streams.erase(it);
}

int liveStreamCount() { return int(g_streams.size()); }

}  // namespace plat

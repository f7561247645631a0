// Samples on channels through OpenAL Soft. Without a device (and always headless) the
// channels are kept by the clock alone: a channel plays for its sound's length, or until
// stopped when it loops, so the game's "is it still playing" tests behave as with sound.
// Long sounds (the music) are not held decoded: each play streams its file.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/layers.h"
#include "platform/ogg_decoder.h"
#include "platform/sound_recording.h"
#include "platform/streamed_sound.h"
#include "platform/timer.h"

namespace plat {
namespace {

constexpr int kMaxSources = 48;

struct SoundRec {
    std::string path;
    bool loop = false;
    ALuint buffer = 0;
    detail::OggStream::Bytes file;   // a streamed sound's Ogg file (no buffer then)
    double seconds = 0;
    float gain = 1.0f;   // the mix's level for this sound, under every channel volume
    bool heard = true;   // false: plays silent (a recording of some sounds only)
    int group = 0;       // its voice group, 0 for none
};

struct ChannelRec {
    Sound sound = 0;
    ALuint source = 0;          // 0: kept by the clock only
    std::uint32_t startMs = 0;  // clock channels
    std::int64_t startTick = 0;  // the frame clock's tick it started on
    std::uint32_t pausedMs = 0;
    bool paused = false;
    bool loop = false;
    double seconds = 0;
    float gain = 1.0f;     // the sound's mix level, ducked by its group; 0 when left silent
    float volume = 1.0f;   // the channel's own volume, 0..1
    bool heard = true;
    bool voiced = false;   // given a voice (a source where there is a device)
    int group = 0;
    std::shared_ptr<detail::StreamedPlay> streamed;
};

ALCdevice* g_device = nullptr;
ALCcontext* g_context = nullptr;
std::vector<std::unique_ptr<SoundRec>> g_sounds;   // handle = index + 1
std::map<Channel, ChannelRec> g_channels;
Channel g_nextChannel = 1;
std::vector<ALuint> g_freeSources;
int g_sourceCount = 0;
std::vector<PlayRecord> g_log;
bool g_recording = false;
float g_masterGain = 1.0f;
std::vector<std::string> g_heard;   // a recording's sounds by file name; empty: all
std::map<int, VoiceLimit> g_limits;   // by voice group

bool heardInRecording(const std::string& path) {
    if (g_heard.empty()) return true;
    for (const std::string& name : g_heard)
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) return true;
    return false;
}

// What the channel's source plays at: the sound's gain times the channel's volume, or
// nothing for a sound the recording leaves out (which still plays, silent, for as long).
float sourceGain(const ChannelRec& ch) { return ch.heard ? ch.gain * ch.volume : 0.0f; }

SoundRec* findSound(Sound sound) {
    if (sound <= 0 || std::size_t(sound) > g_sounds.size()) return nullptr;
    return g_sounds[std::size_t(sound) - 1].get();
}

bool clockChannelPlaying(const ChannelRec& ch) {
    if (ch.loop) return true;
    const std::uint32_t now = ch.paused ? ch.pausedMs : millisecs();
    return double(now - ch.startMs) < ch.seconds * 1000.0;
}

bool channelAlive(const ChannelRec& ch) {
    if (!ch.source) return clockChannelPlaying(ch);
    if (ch.streamed) return detail::streamedPlayAlive(*ch.streamed);
    ALint state = AL_STOPPED;
    alGetSourcei(ch.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void releaseChannel(std::map<Channel, ChannelRec>::iterator it) {
    if (it->second.streamed) detail::stopStreamedPlay(*it->second.streamed);
    if (it->second.source) {
        alSourceStop(it->second.source);
        alSourcei(it->second.source, AL_BUFFER, 0);
        g_freeSources.push_back(it->second.source);
    }
    g_channels.erase(it);
}

// Forgets finished channels, which hands their sources back.
void sweepChannels() {
    for (auto it = g_channels.begin(); it != g_channels.end();) {
        auto next = std::next(it);
        if (!channelAlive(it->second)) releaseChannel(it);
        it = next;
    }
}

// The same one-shot sound started again on the tick it already started on: two voices
// of it together are only the one, twice as loud (6 dB, which the mix has no room for).
bool startedThisTick(Sound sound) {
    const std::int64_t tick = tickCount();
    return std::any_of(g_channels.begin(), g_channels.end(), [&](const auto& c) {
        return c.second.sound == sound && c.second.voiced && c.second.startTick == tick;
    });
}

// The share of its level a new one-shot voice of `group` starts at under the group's
// limits, 0 for none. Counted over the voices given, so a run without a device or a
// recording with some sounds left out hears (and logs) the same plays as one with all.
float groupShare(int group) {
    const auto limit = g_limits.find(group);
    if (group == 0 || limit == g_limits.end()) return 1.0f;
    const VoiceLimit& l = limit->second;
    const std::int64_t tick = tickCount();
    int sounding = 0, recent = 0;
    for (const auto& [id, ch] : g_channels) {
        if (ch.group != group || !ch.voiced || ch.loop) continue;
        ++sounding;
        if (tick - ch.startTick < std::max(1, l.window)) ++recent;
    }
    if ((l.starts > 0 && recent >= l.starts) || (l.atOnce > 0 && sounding >= l.atOnce)) return 0.0f;
    return std::pow(l.duck, float(recent));
}

ALuint takeSource() {
    if (g_freeSources.empty() && g_sourceCount < kMaxSources) {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            ++g_sourceCount;
            return source;
        }
    }
    if (g_freeSources.empty()) {
        // Every source is busy: the oldest one-shot sound gives way (looping music last).
        auto victim = std::find_if(g_channels.begin(), g_channels.end(),
                                   [](const auto& c) { return c.second.source && !c.second.loop; });
        if (victim == g_channels.end())
            victim = std::find_if(g_channels.begin(), g_channels.end(), [](const auto& c) { return c.second.source; });
        if (victim == g_channels.end()) return 0;
        releaseChannel(victim);
    }
    const ALuint source = g_freeSources.back();
    g_freeSources.pop_back();
    return source;
}

}  // namespace

namespace detail {
bool audioHasDevice() { return g_context != nullptr; }

namespace {
void makeContext(const int* attributes) {
    g_context = alcCreateContext(g_device, attributes);
    if (!g_context || !alcMakeContextCurrent(g_context)) {
        if (g_context) alcDestroyContext(g_context);
        if (g_recording) finishSoundRecording();
        else alcCloseDevice(g_device);
        g_context = nullptr;
        g_device = nullptr;
        g_recording = false;
        return;
    }
    alListenerf(AL_GAIN, g_masterGain);
}

// A sound card's mix goes through OpenAL Soft's limiter, whatever its output format: the
// game's mix leaves headroom, and the limiter holds what a crowded moment still takes
// over full scale.
const int kDeviceAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
}  // namespace

void audioInit(bool useDevice) {
    audioShutdown();
    g_log.clear();
    g_nextChannel = 1;
    if (!useDevice) return;
    g_device = alcOpenDevice(nullptr);
    if (!g_device) return;   // no sound card: the game plays silent
    makeContext(kDeviceAttributes);
}

void audioInitRecording(const std::string& path, const std::vector<std::string>& heard) {
    audioShutdown();
    g_log.clear();
    g_nextChannel = 1;
    g_device = startSoundRecording(path);
    if (!g_device) return;
    g_recording = true;
    g_heard = heard;
    makeContext(recordingAttributes());
}

void audioTickPassed(int hz) {
    if (g_recording) recordTick(hz);
}

bool channelSourcePlaying(int channel) {
    const auto it = g_channels.find(channel);
    if (it == g_channels.end() || !it->second.source) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float channelSourceGain(int channel) {
    const auto it = g_channels.find(channel);
    if (it == g_channels.end() || !it->second.source) return -1.0f;
    ALfloat gain = 0;
    alGetSourcef(it->second.source, AL_GAIN, &gain);
    return gain;
}

bool channelStreamed(int channel) {
    const auto it = g_channels.find(channel);
    return it != g_channels.end() && it->second.streamed != nullptr;
}

void audioShutdown() {
    closeAllStreams();
    stopAllStreamedPlays();
    while (!g_channels.empty()) releaseChannel(g_channels.begin());
    if (g_context) {
        for (ALuint source : g_freeSources) alDeleteSources(1, &source);
        for (auto& s : g_sounds)
            if (s && s->buffer) alDeleteBuffers(1, &s->buffer);
    }
    g_freeSources.clear();
    g_sourceCount = 0;
    g_sounds.clear();
    if (g_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(g_context);
    }
    if (g_recording) finishSoundRecording();
    else if (g_device) alcCloseDevice(g_device);
    g_context = nullptr;
    g_device = nullptr;
    g_recording = false;
    g_heard.clear();
}
}  // namespace detail

Sound loadSound(const std::string& path, bool loop) {
    auto file = std::make_shared<std::vector<std::uint8_t>>();
    if (!readWholeFile(path, *file)) return 0;
    detail::DecodedSound decoded;
    const bool device = detail::audioHasDevice();
    if (!detail::decodeOgg(*file, false, decoded)) return 0;
    auto rec = std::make_unique<SoundRec>();
    rec->path = path;
    rec->loop = loop;
    rec->seconds = decoded.seconds;
    rec->heard = heardInRecording(path);
    if (device && decoded.seconds > detail::kStreamedSoundSeconds) {
        rec->file = std::move(file);
    } else if (device) {
        if (!detail::decodeOgg(*file, true, decoded)) return 0;
        rec->seconds = decoded.seconds;
        alGetError();
        alGenBuffers(1, &rec->buffer);
        alBufferData(rec->buffer, decoded.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     decoded.samples.data(), ALsizei(decoded.samples.size() * sizeof(std::int16_t)),
                     ALsizei(decoded.sampleRate));
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &rec->buffer);
            return 0;
        }
    }
    g_sounds.push_back(std::move(rec));
    return Sound(g_sounds.size());
}

void freeSound(Sound sound) {
    SoundRec* rec = findSound(sound);
    if (!rec) return;
    for (auto it = g_channels.begin(); it != g_channels.end();) {
        auto next = std::next(it);
        if (it->second.sound == sound) releaseChannel(it);
        it = next;
    }
    if (rec->buffer) alDeleteBuffers(1, &rec->buffer);
    g_sounds[std::size_t(sound) - 1].reset();
}

Channel playSound(Sound sound) {
    SoundRec* rec = findSound(sound);
    if (!rec) return 0;
    sweepChannels();
    const Channel id = g_nextChannel++;
    ChannelRec ch;
    ch.sound = sound;
    ch.loop = rec->loop;
    ch.seconds = rec->seconds;
    ch.startMs = millisecs();
    ch.startTick = tickCount();
    ch.heard = rec->heard;
    ch.group = rec->group;
    // Heard once, the second play is kept by the clock: it plays as long, silent; so is
    // a play over its group's limits.
    const float share = rec->loop ? 1.0f : startedThisTick(sound) ? 0.0f : groupShare(rec->group);
    ch.voiced = share > 0;
    ch.gain = rec->gain * share;
    if ((rec->file || rec->buffer) && ch.voiced) ch.source = takeSource();
    // The mix's level is on the source before it makes a sound.
    if (ch.source) alSourcef(ch.source, AL_GAIN, sourceGain(ch));
    if (ch.source && rec->file) {
        ch.streamed = detail::startStreamedPlay(rec->file, ch.source, rec->loop);
        if (!ch.streamed) {
            g_freeSources.push_back(ch.source);
            ch.source = 0;
        }
    } else if (ch.source) {
        alSourcei(ch.source, AL_BUFFER, ALint(rec->buffer));
        alSourcei(ch.source, AL_LOOPING, rec->loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(ch.source);
    }
    g_channels[id] = ch;
    if (isHeadless()) g_log.push_back(PlayRecord{tickCount(), rec->path, id, ch.gain});
    return id;
}

void stopChannel(Channel channel) {
    const auto it = g_channels.find(channel);
    if (it != g_channels.end()) releaseChannel(it);
}

void setSoundGain(Sound sound, float gain) {
    if (SoundRec* rec = findSound(sound)) rec->gain = std::clamp(gain, 0.0f, 1.0f);
}

void setVoiceLimit(int group, VoiceLimit limit) { g_limits[group] = limit; }

void setSoundGroup(Sound sound, int group) {
    if (SoundRec* rec = findSound(sound)) rec->group = group;
}

void setMasterGain(float gain) {
    g_masterGain = std::clamp(gain, 0.0f, 1.0f);
    if (g_context) alListenerf(AL_GAIN, g_masterGain);
}

void setChannelVolume(Channel channel, float volume) {
    const auto it = g_channels.find(channel);
    if (it == g_channels.end()) return;
    ChannelRec& ch = it->second;
    ch.volume = std::clamp(volume, 0.0f, 1.0f);
    if (ch.source) alSourcef(ch.source, AL_GAIN, sourceGain(ch));
}

float channelLevel(Channel channel) {
    const auto it = g_channels.find(channel);
    return it == g_channels.end() ? 0.0f : it->second.gain * it->second.volume;
}

void pauseChannel(Channel channel, bool paused) {
    const auto it = g_channels.find(channel);
    if (it == g_channels.end()) return;
    ChannelRec& ch = it->second;
    if (ch.streamed) {
        detail::pauseStreamedPlay(*ch.streamed, paused);
    } else if (ch.source) {
        ALint state = AL_STOPPED;
        alGetSourcei(ch.source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(ch.source);
        if (!paused && state == AL_PAUSED) alSourcePlay(ch.source);
    } else if (paused != ch.paused) {
        if (paused) ch.pausedMs = millisecs();
        else ch.startMs += millisecs() - ch.pausedMs;
    }
    ch.paused = paused;
}

bool channelPlaying(Channel channel) {
    const auto it = g_channels.find(channel);
    return it != g_channels.end() && channelAlive(it->second);
}

const std::vector<PlayRecord>& playLog() { return g_log; }
void clearPlayLog() { g_log.clear(); }

}  // namespace plat

#include "platform/streamed_sound.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::detail {

namespace {
// Four quarter seconds ahead: a second of sound, a few hundred KiB for a stereo song,
// and a feeder that wakes every kFeedEvery has plenty of slack before the source runs dry.
constexpr int kQueuedBuffers = 4;
constexpr double kBufferSeconds = 0.25;
constexpr auto kFeedEvery = std::chrono::milliseconds(50);
}  // namespace

class StreamedPlay {
public:
    StreamedPlay(OggStream::Bytes file, ALuint source, bool loop)
        : decoder_(std::move(file)), source_(source), loop_(loop) {}

    bool start() {
        if (!decoder_.open()) return false;
        frames_ = std::max(1, int(decoder_.sampleRate() * kBufferSeconds));
        pcm_.resize(std::size_t(frames_) * std::size_t(decoder_.channels()));
        alGetError();
        alGenBuffers(kQueuedBuffers, buffers_.data());
        if (alGetError() != AL_NO_ERROR) return false;
        haveBuffers_ = true;
        for (ALuint b : buffers_) idle_.push_back(b);
        alSourcei(source_, AL_BUFFER, 0);
        alSourcei(source_, AL_LOOPING, AL_FALSE);   // the looping is ours; the gain the player's
        feed();
        return !queued_.empty();
    }

    // Takes back the buffers that have played, queues fresh ones and restarts a source
    // that ran dry while the game was too busy to feed it.
    void feed() {
        if (stopped_) return;
        ALint done = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &done);
        while (done-- > 0 && !queued_.empty()) {
            ALuint b = 0;
            alSourceUnqueueBuffers(source_, 1, &b);
            queued_.erase(std::remove(queued_.begin(), queued_.end(), b), queued_.end());
            idle_.push_back(b);
        }
        while (!idle_.empty() && !ended_) {
            const int got = fill();
            if (got <= 0) break;
            const ALuint b = idle_.back();
            idle_.pop_back();
            alBufferData(b, decoder_.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm_.data(),
                         ALsizei(std::size_t(got) * std::size_t(decoder_.channels()) * sizeof(std::int16_t)),
                         ALsizei(decoder_.sampleRate()));
            alSourceQueueBuffers(source_, 1, &b);
            queued_.push_back(b);
        }
        if (paused_ || queued_.empty()) return;
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(source_);
    }

    void stop() {
        if (stopped_) return;
        stopped_ = true;
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);   // unqueues every buffer of a stopped source
        queued_.clear();
        idle_.clear();
        if (haveBuffers_) alDeleteBuffers(kQueuedBuffers, buffers_.data());
        haveBuffers_ = false;
    }

    void pause(bool paused) {
        if (stopped_ || paused == paused_) return;
        paused_ = paused;
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(source_);
        if (!paused) feed();
    }

    bool alive() {
        if (stopped_) return false;
        if (!ended_ || paused_) return true;
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    bool stopped() const { return stopped_; }

private:
    // Decodes the next buffer's worth into pcm_, going round again at the end of a loop.
    int fill() {
        int got = decoder_.read(pcm_.data(), frames_);
        if (got == 0 && loop_ && decoder_.rewind()) got = decoder_.read(pcm_.data(), frames_);
        if (got < frames_ && !loop_) ended_ = true;
        if (got == 0) ended_ = true;
        return got;
    }

    OggStream decoder_;
    ALuint source_;
    bool loop_;
    int frames_ = 0;
    std::vector<std::int16_t> pcm_;
    std::array<ALuint, kQueuedBuffers> buffers_{};
    bool haveBuffers_ = false;
    std::vector<ALuint> queued_, idle_;
    bool ended_ = false, paused_ = false, stopped_ = false;
};

namespace {
// Every play the feeder looks after, and the feeder itself; one lock for both, so a play
// is never fed while the game stops it.
struct Feeder {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::shared_ptr<StreamedPlay>> plays;
    std::thread thread;
    bool quit = false;
};
// Never destroyed: a program that ends without shutting the audio down (exit() on a
// fatal path) must not meet a feeder thread still joinable in a static destructor.
Feeder& g_feeder = *new Feeder;

void feedLoop() {
    std::unique_lock<std::mutex> lock(g_feeder.mutex);
    while (!g_feeder.quit) {
        for (const auto& play : g_feeder.plays) play->feed();
        g_feeder.wake.wait_for(lock, kFeedEvery);
    }
}
}  // namespace

std::shared_ptr<StreamedPlay> startStreamedPlay(OggStream::Bytes file, ALuint source, bool loop) {
    auto play = std::make_shared<StreamedPlay>(std::move(file), source, loop);
    std::lock_guard<std::mutex> lock(g_feeder.mutex);
    if (!play->start()) {
        play->stop();
        return nullptr;
    }
    g_feeder.plays.push_back(play);
    if (!g_feeder.thread.joinable()) {
        g_feeder.quit = false;
        g_feeder.thread = std::thread(feedLoop);
    }
    return play;
}

void stopStreamedPlay(StreamedPlay& play) {
    std::lock_guard<std::mutex> lock(g_feeder.mutex);
    play.stop();
    auto& plays = g_feeder.plays;
    plays.erase(std::remove_if(plays.begin(), plays.end(), [](const auto& p) { return p->stopped(); }), plays.end());
}

void pauseStreamedPlay(StreamedPlay& play, bool paused) {
    std::lock_guard<std::mutex> lock(g_feeder.mutex);
    play.pause(paused);
}

bool streamedPlayAlive(StreamedPlay& play) {
    std::lock_guard<std::mutex> lock(g_feeder.mutex);
    return play.alive();
}

void feedStreamedPlaysNow() {
    std::lock_guard<std::mutex> lock(g_feeder.mutex);
    for (const auto& play : g_feeder.plays) play->feed();
}

void stopAllStreamedPlays() {
    {
        std::lock_guard<std::mutex> lock(g_feeder.mutex);
        for (const auto& play : g_feeder.plays) play->stop();
        g_feeder.plays.clear();
        g_feeder.quit = true;
    }
    g_feeder.wake.notify_all();
    if (g_feeder.thread.joinable()) g_feeder.thread.join();
}

}  // namespace plat::detail

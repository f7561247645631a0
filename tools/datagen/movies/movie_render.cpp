/*
 * Renders a MovieScript into a movie file. One worker per hardware thread claims frame numbers,
 * draws each frame with its own Painter, and leaves the pixels in FrameRing. Meanwhile the calling
 * thread takes frames in strict order and passes each frame's slice of the soundtrack, then its
 * picture, to the encoder. FrameRing's bound on how far claims run ahead keeps memory to a fixed
 * number of frames.
 */
#include "movies/movie_render.h"

#include <algorithm>
#include <condition_variable>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "movies/movie_writer.h"

namespace movies {
namespace {

// Frames drawn ahead of the encoder wait in a ring of slots; a worker that runs too
// far ahead waits for the encoder to free its slot.
class FrameRing {
public:
    // A -1 in frameIn_ marks a slot as empty.
    FrameRing(int frames, int slots) : frames_(frames), slots_(static_cast<size_t>(slots)), frameIn_(slots_.size(), -1) {}

    // The next frame to draw, or -1 when all are taken; waits until its slot is free.
    int claim() {
        std::unique_lock<std::mutex> lock(m_);
        if (next_ >= frames_) return -1;
        const int f = next_++;
        // A frame may proceed only once its slot's previous frame (f − slots) has been taken. With
        // 12 slots, frame 12 waits until frame 0 is consumed.
        freed_.wait(lock, [&] { return f < consumed_ + static_cast<int>(slots_.size()); });
        return f;
    }
    void put(int f, std::vector<std::uint8_t>&& rgb) {
        std::lock_guard<std::mutex> lock(m_);
        // No wait is needed here, because claim has already ensured the slot is free.
        slots_[slot(f)] = std::move(rgb);
        frameIn_[slot(f)] = f;
        filled_.notify_all();
    }
    std::vector<std::uint8_t> take(int f) {
        std::unique_lock<std::mutex> lock(m_);
        // The wait is for exactly frame f, since a slot holds many frames over time.
        filled_.wait(lock, [&] { return frameIn_[slot(f)] == f; });
        std::vector<std::uint8_t> rgb = std::move(slots_[slot(f)]);
        frameIn_[slot(f)] = -1;
        // take must be called for 0, 1, 2, … in order; consumed_ assumes it.
        consumed_ = f + 1;
        freed_.notify_all();
        return rgb;
    }

private:
    size_t slot(int f) const { return static_cast<size_t>(f) % slots_.size(); }
    std::mutex m_;
    std::condition_variable filled_, freed_;
    int frames_;
    int next_ = 0, consumed_ = 0;
    std::vector<std::vector<std::uint8_t>> slots_;
    std::vector<int> frameIn_;
};

std::vector<std::int16_t> soundFor(const sounds::Stereo& track, long from, long to) {
    std::vector<std::int16_t> out;
    // Ranges past the track's end give no samples.
    to = std::min(to, track.size());
    for (long i = from; i < to; ++i)
        for (const sounds::Samples* side : {&track.left, &track.right})
            out.push_back(static_cast<std::int16_t>(std::lround(std::clamp((*side)[static_cast<size_t>(i)], -1.0f, 1.0f) * 32767.0f)));
    return out;
}

}  // namespace

bool writeMovie(const std::string& path, const MovieScript& script) {
    const bool withSound = script.soundtrack.size() > 0;
    plat::MovieSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.framesPerSecond = kFramesPerSecond;
    settings.sampleRate = withSound ? sounds::kRate : 0;
    settings.channels = 2;
    settings.compressedSound = script.compressedSound;
    plat::MovieWriter writer;
    if (!writer.open(path, settings)) return false;

    const int frames = static_cast<int>(std::lround(script.seconds * kFramesPerSecond));
    // hardware_concurrency may report 0, and the max turns that into a single worker.
    const int workers = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    FrameRing ring(frames, 3 * workers);
    std::vector<std::thread> pool;
    for (int w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            Painter painter;
            std::vector<std::uint8_t> rgb;
            // A claim of -1 after the last frame ends the worker.
            for (int f = ring.claim(); f >= 0; f = ring.claim()) {
                script.draw(painter, static_cast<double>(f) / kFramesPerSecond);
                painter.copyRgb(rgb);
                ring.put(f, std::move(rgb));
            }
        });

    bool ok = true;
    for (int f = 0; f < frames; ++f) {
        const std::vector<std::uint8_t> rgb = ring.take(f);
        if (withSound) {
            // The sound that plays while this frame shows.
            const long from = static_cast<long>(f) * sounds::kRate / kFramesPerSecond;
            // Integer division makes consecutive frames' ranges meet without gaps or overlap. The
            // last frame takes everything left, so no trailing samples are dropped.
            const long to = f + 1 == frames ? script.soundtrack.size() : static_cast<long>(f + 1) * sounds::kRate / kFramesPerSecond;
            const std::vector<std::int16_t> pcm = soundFor(script.soundtrack, from, to);
            if (!pcm.empty()) ok = writer.addSound(pcm.data(), static_cast<int>(pcm.size() / 2)) && ok;
        }
        // Putting `&& ok` last keeps later frames handed to the writer after an earlier failure.
        ok = writer.addFrame(rgb.data(), kWidth * 3) && ok;
    }
    // Every claim has returned by now, so the workers have finished.
    for (auto& t : pool) t.join();
    return writer.close() && ok;
}

}  // namespace movies

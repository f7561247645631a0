#include "movie/movie_glue.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/timer.h"

namespace {

// A picture further behind the clock than this (the game stalled) is caught up by a
// jump rather than by decoding every picture in between.
constexpr double kCatchUpSeconds = 1.0;
// How far ahead of the clock the sound is kept queued.
constexpr double kSoundLead = 0.25;
// Queued sound that fell this far behind the clock has run dry on the device.
constexpr double kSoundLateSlack = 0.05;
constexpr double kTimeSlack = 1e-4;
constexpr int kFullVolume = 256;

double durationOf(const MovieRecord* r) { return r->movie ? r->movie->duration() : 0.0; }

// The movie time now, in seconds.
double clockNow(const MovieRecord* r) {
    double t = r->clockTime;
    if (r->playing && !r->done) t += double(std::uint32_t(plat::millisecs() - r->clockMs)) / 1000.0;
    const double d = durationOf(r);
    if (d > 0 && t > d) t = d;
    return t;
}

void closeSound(MovieRecord* r) {
    if (r->stream) plat::closeStream(r->stream);
    r->stream = 0;
    r->soundPiece.clear();
}

// Sound starts over at `at`; the decoder's sound must already be there.
void restartSound(MovieRecord* r, double at) {
    closeSound(r);
    r->soundQueuedTo = at;
    r->soundOver = false;
    if (r->playing && r->movie && r->movie->sampleRate() > 0)
        r->stream = plat::openStream(r->movie->sampleRate(), r->movie->channels());
}

// Marks the end once the clock has reached it.
void settle(MovieRecord* r) {
    if (r->done || !r->movie) return;
    const double d = durationOf(r);
    if (d > 0 && clockNow(r) >= d - kTimeSlack) {
        r->clockTime = d;
        r->done = true;
    }
}

void queueSound(MovieRecord* r, const std::int16_t* samples, int frames) {
    if (!r->stream || frames <= 0) return;
    if (r->volume == kFullVolume) {
        plat::queueStream(r->stream, samples, frames);
        return;
    }
    const int channels = r->movie->channels();
    const int gain = std::max<int>(r->volume, 0);
    std::vector<std::int16_t> scaled(std::size_t(frames) * channels);
    for (std::size_t i = 0; i < scaled.size(); ++i)
        scaled[i] = std::int16_t(std::clamp(samples[i] * gain / kFullVolume, -32768, 32767));
    plat::queueStream(r->stream, scaled.data(), frames);
}

// Keeps the sound queued a little ahead of the clock. Without a stream (no sound
// device) the sound is still read, so the end of the movie is found the same way.
void feedSound(MovieRecord* r, double now) {
    plat::MovieDecoder& m = *r->movie;
    if (!r->playing || r->done || r->soundOver || m.sampleRate() <= 0) return;
    const int rate = m.sampleRate();
    const int channels = m.channels();
    // The device played all it had while the game was held up: what fell due meanwhile
    // is dropped, so the sound picks up in step with the picture.
    if (r->soundQueuedTo < now - kSoundLateSlack) r->soundQueuedTo = now;
    while (r->soundQueuedTo < now + kSoundLead) {
        if (r->soundPiece.empty()) {
            double start = 0;
            if (!m.readSound(r->soundPiece, start)) {
                r->soundOver = true;
                return;
            }
            r->soundPieceStart = start;
        }
        const std::size_t frames = r->soundPiece.size() / std::size_t(channels);
        std::size_t skip = 0;
        if (r->soundPieceStart < r->soundQueuedTo)
            skip = std::min(frames, std::size_t(std::llround((r->soundQueuedTo - r->soundPieceStart) * rate)));
        if (skip < frames)
            queueSound(r, r->soundPiece.data() + skip * std::size_t(channels), int(frames - skip));
        r->soundQueuedTo = std::max(r->soundQueuedTo, r->soundPieceStart + double(frames) / rate);
        r->soundPiece.clear();
    }
}

}  // namespace

MovieRecord::~MovieRecord() { closeSound(this); }

std::unique_ptr<MovieRecord> movx_CreateQT() { return std::make_unique<MovieRecord>(); }

std::int16_t movx_NewMovieFromFile(MovieRecord* r, const std::string& path) {
    movx_DisposeMovie(r);
    auto movie = std::make_unique<plat::MovieDecoder>();
    if (!movie->open(path)) {
        r->openStatus = plat::fileType(path) == plat::FileType::File ? kMovieCannotOpen : kMovieFileNotFound;
        return r->openStatus;
    }
    r->movie = std::move(movie);
    r->clockTime = 0;
    r->playing = false;
    r->done = false;
    r->pictureDue = true;
    r->soundQueuedTo = 0;
    r->soundOver = false;
    return 0;
}

std::int16_t movx_NewMovieFromURL(MovieRecord* r, const std::string&) {
    movx_DisposeMovie(r);
    r->openStatus = kMovieUrlNotSupported;
    return r->openStatus;
}

void movx_GetMovieBox(MovieRecord* r) {
    r->movieBox = MovieRect{};
    if (!r->movie) return;
    r->movieBox.bottom = std::int16_t(r->movie->height());
    r->movieBox.right = std::int16_t(r->movie->width());
}

int movx_GetMovieWidth(MovieRecord* r) { return r->movieBox.right - r->movieBox.left; }
int movx_GetMovieHeight(MovieRecord* r) { return r->movieBox.bottom - r->movieBox.top; }
std::int16_t movx_CloseMovieFile(MovieRecord*) { return 0; }

std::int32_t movx_QTNewGWorldFromPtr(MovieRecord* r, int pixelFormat, int width, int height, std::uint8_t* pixels,
                                     int rowBytes, int) {
    constexpr std::int32_t kParamErr = -50;
    r->gWorld = nullptr;
    r->gWorldBounds = MovieRect{};
    if (pixelFormat != 24 || !pixels || width <= 0 || height <= 0 || width > INT16_MAX || height > INT16_MAX ||
        rowBytes < width * 3)
        return kParamErr;
    r->gWorld = pixels;
    r->gWorldRowBytes = rowBytes;
    r->gWorldBounds.bottom = std::int16_t(height);
    r->gWorldBounds.right = std::int16_t(width);
    r->pictureDue = true;
    return 0;
}

void movx_SetGWorld(MovieRecord*) {}
void movx_SetMovieGWorld(MovieRecord* r) { r->pictureDue = true; }

std::int32_t movx_NewMovieController(MovieRecord* r, int) {
    r->controller = r->movie != nullptr;
    return r->controller ? 0 : -99;
}

void movx_SetMoviePlayHints(MovieRecord* r, int hints, int mask) {
    r->playHints = (r->playHints & ~mask) | (hints & mask);
}

void movx_SetMovieActive(MovieRecord* r, bool on) { r->active = on; }

void movx_GoToBeginningOfMovie(MovieRecord* r) { movx_SetMovieTimeValue(r, 0); }

void movx_StartMovie(MovieRecord* r) {
    if (!r->movie || r->playing) return;
    r->clockTime = clockNow(r);
    r->clockMs = plat::millisecs();
    r->playing = true;
    if (!r->done) restartSound(r, r->clockTime);
}

void movx_StopMovie(MovieRecord* r) {
    if (!r->movie || !r->playing) return;
    r->clockTime = clockNow(r);
    r->playing = false;
    closeSound(r);
    // The sound was read ahead of the clock: put it back where the picture stands.
    if (!r->done) r->movie->seek(r->clockTime);
}

void movx_MoviesTask(MovieRecord* r, int) {
    if (!r->movie) return;
    plat::MovieDecoder& m = *r->movie;
    settle(r);
    const double now = clockNow(r);
    if (m.undecoded()) {
        // A movie opened from its header in a run that draws nothing runs on its clock
        // alone, its sound unread; the first frame drawn decodes from the picture due
        // (at the end, the last one), and the sound picks up there.
        if (!plat::frameWanted()) {
            r->pictureDue = true;
            return;
        }
        const double d = durationOf(r);
        m.seek(r->done && d > 0 ? std::max(0.0, d - m.frameDuration() / 2) : now);
        if (!m.decode()) return;
    }

    bool changed = r->pictureDue;
    if (!m.hasFrame() && m.nextFrame()) changed = true;   // the first picture shows from time 0
    if (m.hasFrame() && !m.pictureEnded()) {
        // At the end the last picture still gets its turn (the clock may have passed it
        // between two tasks).
        const double d = durationOf(r);
        const double target = r->done && d > 0 ? std::max(0.0, d - m.frameDuration() / 2) : now;
        if (target - m.frameTime() > kCatchUpSeconds) {
            if (m.seek(target)) changed = true;
            if (!r->done) restartSound(r, now);
        } else {
            double next = 0;
            while (m.peekNextTime(next) && next <= target + kTimeSlack) {
                m.nextFrame();
                changed = true;
            }
        }
    }
    if (changed && r->gWorld && m.hasFrame()) {
        // A frame no one will see (a run drawing only its screenshots) leaves the picture
        // due: it is converted for the first frame that is drawn.
        if (!plat::frameWanted()) {
            r->pictureDue = true;
        } else {
            if (m.copyFrame(r->gWorld, r->gWorldBounds.right, r->gWorldBounds.bottom, r->gWorldRowBytes)) ++r->pictures;
            r->pictureDue = false;
        }
    }

    feedSound(r, now);

    // A file may claim more than it holds: once the picture and the sound have run out
    // and the last picture has had its time, the movie is over.
    if (!r->done && r->playing && m.pictureEnded() && (m.sampleRate() <= 0 || r->soundOver) &&
        now >= m.frameTime() + m.frameDuration() - kTimeSlack) {
        r->clockTime = now;
        r->done = true;
    }
}

int movx_IsMovieDone(MovieRecord* r) {
    if (!r->movie) return 0;
    settle(r);
    return r->done ? 1 : 0;
}

void movx_SetMovieTimeValue(MovieRecord* r, std::int32_t time) {
    if (!r->movie) return;
    const double at = double(std::max<std::int32_t>(time, 0)) / kMovieTimeScale;
    r->clockTime = at;
    r->clockMs = plat::millisecs();
    const double d = durationOf(r);
    if (d > 0 && at >= d - kTimeSlack) {
        // Nothing left to play: no decoding, and the sound stops at once.
        r->clockTime = d;
        r->done = true;
        closeSound(r);
        r->soundOver = true;
        r->movie->seek(at);
        return;
    }
    r->done = false;
    r->movie->seek(at);
    r->pictureDue = true;
    restartSound(r, at);
}

void movx_SetMovieVolume(MovieRecord* r, float volume) {
    // A signed 16-bit volume: the low 16 bits of the whole part.
    const double whole = std::isfinite(volume) ? std::fmod(std::trunc(double(volume)), 65536.0) : 0.0;
    r->volume = std::int16_t(std::uint16_t(std::int32_t(whole) & 0xFFFF));
}

std::int32_t movx_GetMovieLoadState(MovieRecord* r) {
    return r->movie ? kMovieLoadStateComplete : kMovieLoadStateNone;
}

std::int32_t movx_GetMovieDuration(MovieRecord* r) {
    return std::int32_t(std::llround(durationOf(r) * kMovieTimeScale));
}

std::int32_t movx_GetMovieTimeScale(MovieRecord*) { return kMovieTimeScale; }

std::int32_t movx_GetMovieTrackCount(MovieRecord* r) {
    if (!r->movie) return 0;
    return 1 + (r->movie->sampleRate() > 0 ? 1 : 0);
}

std::int32_t movx_GetMovieTime(MovieRecord* r) {
    settle(r);
    r->lastTime = std::int32_t(std::llround(clockNow(r) * kMovieTimeScale));
    return r->lastTime;
}

void movx_DisposeMovieController(MovieRecord* r) { r->controller = false; }
void movx_DisposeGWorld(MovieRecord* r) {
    r->gWorld = nullptr;
    r->gWorldBounds = MovieRect{};
}

void movx_DisposeMovie(MovieRecord* r) {
    closeSound(r);
    r->movie.reset();
    r->playing = false;
    r->done = false;
}

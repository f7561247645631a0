// The movx_ glue: a flat layer of small functions between the movie player (TQuickTime)
// and the movie decoder of the platform layer. Each works on a movie record, one per
// player. The record keeps the movie's clock (movie time runs in real time while the
// movie plays, counted in units of kMovieTimeScale a second), the caller's picture
// buffer the movie renders into, and the stream its sound plays on.
//
// Nothing here prints or throws: results and the record's fields report.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/movie_decoder.h"

// Every movie's time scale: movie times are counted in 1/600 s.
constexpr std::int32_t kMovieTimeScale = 600;

// Load states (GetMovieLoadState).
constexpr std::int32_t kMovieLoadStateNone = 0;
constexpr std::int32_t kMovieLoadStatePlaythroughOK = 20000;
constexpr std::int32_t kMovieLoadStateComplete = 100000;

// Failure codes of the opens (openStatus).
constexpr std::int16_t kMovieFileNotFound = -43;
constexpr std::int16_t kMovieCannotOpen = -2048;
constexpr std::int16_t kMovieUrlNotSupported = -2050;

struct MovieRect {
    std::int16_t top = 0, left = 0, bottom = 0, right = 0;
};

struct MovieRecord {
    std::unique_ptr<plat::MovieDecoder> movie;   // null when no movie was made
    // The off-screen world: the caller's 24-bit RGB buffer the movie renders into.
    std::uint8_t* gWorld = nullptr;
    int gWorldRowBytes = 0;
    MovieRect movieBox;
    MovieRect gWorldBounds;
    bool controller = false;
    std::int16_t resID = 0;
    std::int16_t openStatus = 0;
    std::int16_t depth = 24;
    std::int32_t lastTime = 0;
    std::int32_t playHints = 0;
    bool active = false;

    // The clock: movie time `clockTime` at millisecond `clockMs`, running while playing.
    bool playing = false;
    double clockTime = 0;
    std::uint32_t clockMs = 0;
    bool done = false;
    bool pictureDue = true;   // a picture must be rendered into the world at the next task
    std::uint64_t pictures = 0;   // pictures rendered into the world so far
    std::int16_t volume = 256;

    // The sound: the stream it plays on, and the movie time up to which it is queued.
    plat::Stream stream = 0;
    double soundQueuedTo = 0;
    bool soundOver = false;
    std::vector<std::int16_t> soundPiece;   // read but not yet queued
    double soundPieceStart = 0;

    MovieRecord() = default;
    MovieRecord(const MovieRecord&) = delete;
    MovieRecord& operator=(const MovieRecord&) = delete;
    ~MovieRecord();
};

// A new record: no movie, no world, no controller, depth 24. Dropping it releases
// whatever it holds (the movie, the sound stream).
std::unique_ptr<MovieRecord> movx_CreateQT();

// Opens the movie file at path. 0 when a movie was made; else openStatus, nonzero.
std::int16_t movx_NewMovieFromFile(MovieRecord* record, const std::string& path);
// Movies are played from files only: always fails with kMovieUrlNotSupported.
std::int16_t movx_NewMovieFromURL(MovieRecord* record, const std::string& url);
void movx_GetMovieBox(MovieRecord* record);
int movx_GetMovieWidth(MovieRecord* record);
int movx_GetMovieHeight(MovieRecord* record);
// Movies are opened whole, so there is never a movie file left open: 0.
std::int16_t movx_CloseMovieFile(MovieRecord* record);

// Points the off-screen world at width x height 24-bit RGB pixels, rowBytes apart.
std::int32_t movx_QTNewGWorldFromPtr(MovieRecord* record, int pixelFormat, int width, int height,
                                     std::uint8_t* pixels, int rowBytes, int flags);
void movx_SetGWorld(MovieRecord* record);
void movx_SetMovieGWorld(MovieRecord* record);
std::int32_t movx_NewMovieController(MovieRecord* record, int flags);
void movx_SetMoviePlayHints(MovieRecord* record, int hints, int mask);
void movx_SetMovieActive(MovieRecord* record, bool on);
void movx_GoToBeginningOfMovie(MovieRecord* record);
void movx_StartMovie(MovieRecord* record);
void movx_StopMovie(MovieRecord* record);
// The movie's turn: renders the picture due at the current time into the world and
// keeps the sound queued a little ahead. Does only what is due; never waits.
void movx_MoviesTask(MovieRecord* record, int milliseconds);
int movx_IsMovieDone(MovieRecord* record);
void movx_SetMovieTimeValue(MovieRecord* record, std::int32_t time);
void movx_SetMovieVolume(MovieRecord* record, float volume);
std::int32_t movx_GetMovieLoadState(MovieRecord* record);
std::int32_t movx_GetMovieDuration(MovieRecord* record);
std::int32_t movx_GetMovieTimeScale(MovieRecord* record);
std::int32_t movx_GetMovieTrackCount(MovieRecord* record);
std::int32_t movx_GetMovieTime(MovieRecord* record);
void movx_DisposeMovieController(MovieRecord* record);
void movx_DisposeGWorld(MovieRecord* record);
// Releases the movie and stops its sound; the record stays.
void movx_DisposeMovie(MovieRecord* record);

// Reads a movie file picture by picture and its sound in pieces. The movie player
// (src/movie/) drives it against the clock; this is, with the movie writer, the only
// code that knows FFmpeg.
//
// Times are seconds from the movie's first picture. Pictures come in display order;
// the "current" picture is the one last stepped to, which copyFrame() draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Opens a movie file by its path (never a URL or any other protocol). False, with
    // nothing held, when the file is missing, is no movie, or has no picture track
    // this build can decode. Opening again first closes what was open.
    // Opened while no frame is wanted (a run that draws only its screenshots), a movie
    // whose header states all the facts below is opened from the header alone: it is
    // undecoded until the first call that needs a picture or sound, which loads the
    // libraries then and goes on from the last jump.
    bool open(const std::string& path);
    // Whether the movie was opened from its header and nothing has been decoded yet.
    bool undecoded() const;
    // Loads the libraries and opens the tracks of an undecoded movie, at its last jump
    // (or its start); true when the movie is open and decoding.
    bool decode();
    // Releases everything; safe to call at any time, also twice.
    void close();
    bool isOpen() const;

    int width() const;
    int height() const;
    // The length as the file states it, or as found at the end of the picture when
    // the file states none; 0 while unknown.
    double duration() const;
    // The nominal time between pictures.
    double frameDuration() const;
    // The sound the track is handed out as (at most two channels); 0 with no sound.
    int sampleRate() const;
    int channels() const;

    // ---- picture ------------------------------------------------------------------
    // Steps to the next picture; false at the end of the picture track (the current
    // picture then stays what it was).
    bool nextFrame();
    // The time of the picture after the current one, decoding it ahead if need be;
    // false when there is none.
    bool peekNextTime(double& seconds);
    bool hasFrame() const;
    double frameTime() const;
    // True once the picture track has been read to its end.
    bool pictureEnded() const;
    // Writes the current picture into a caller's 24-bit RGB buffer of bufWidth x
    // bufHeight pixels, rows pitch bytes apart, with its top-left corner at the
    // buffer's; what does not fit is cut off and nothing outside the picture's own
    // rectangle is touched. False with no current picture or an unusable buffer.
    bool copyFrame(std::uint8_t* rgb, int bufWidth, int bufHeight, int pitch);

    // ---- sound -------------------------------------------------------------------
    // Appends the next piece of sound (interleaved signed 16-bit frames of
    // channels()) and gives the time of its first frame; false at the end of the
    // sound or with no sound track.
    bool readSound(std::vector<std::int16_t>& samples, double& startSeconds);

    // ---- jumps ---------------------------------------------------------------------
    // Makes the picture showing at `seconds` the current one and starts the sound
    // there. A time at or past the end decodes nothing: it returns false and leaves
    // both tracks at their end.
    bool seek(double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Decoders holding an open movie (a leak check for tests).
int liveMovieDecoderCount();
// Starts loading the movie libraries in the background (they take a while: they bring
// some hundred others with them), so that the first open finds them ready or nearly;
// without it the first open loads them. A run that draws no frame does not start it: its
// movies open undecoded.
void startLoadingMovieLibraries();
// Lets the movie libraries go once no decoder holds them (at once when none does), with
// the hundred-odd libraries they brought: a movie screen calls it as it ends, so that they
// are not held through the game for a movie or two. The next movie loads them again.
void releaseMovieLibraries();
// Whether the movie libraries are loaded: from an open or the end of an early load until
// they are let go (a check for tests).
bool movieLibrariesLoaded();

}  // namespace plat

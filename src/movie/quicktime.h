// The movie player. A screen makes one, loads a movie from the data folder into an
// image, starts it, and then once per shown frame lets it advance (UpdateMovie) and
// draws it (DrawMovieImage) until IsMovieDone. The movie renders at its own size into
// the top-left of a 24-bit RGB picture buffer (the pixmap) of the image's size; the
// player uploads that buffer into the image when a new picture has arrived.
//
// Results are plain integers; nothing throws. With `debug` set the player reports its
// progress on standard output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "movie/movie_glue.h"
#include "platform/display.h"
#include "platform/pixel_bytes.h"

// A 24-bit RGB picture buffer: bytes red, green, blue, rows top to bottom, each row
// starting on a 4-byte boundary (a 960-pixel row takes 2880 bytes).
struct TPixmap {
    int width = 0;
    int height = 0;
    int pitch = 0;
    plat::ClearBytes pixels;   // black until a picture is rendered
};
using PixmapRef = std::shared_ptr<TPixmap>;

// A black pixmap of that size; null for a size that is not positive.
PixmapRef CreatePixmap(int width, int height);

class TQuickTime {
public:
    TQuickTime();
    // Closes the movie: the decoder, the picture buffer's world and the sound stream
    // all go with the player, even when nobody called CloseMovie.
    virtual ~TQuickTime();
    TQuickTime(const TQuickTime&) = delete;
    TQuickTime& operator=(const TQuickTime&) = delete;

    int isQTInit = 0;                         // 1 once Init has made the record
    std::unique_ptr<MovieRecord> myQTClass;   // the glue's record; null until Init
    int debug = 0;                            // nonzero: print progress lines
    PixmapRef _pixmap;                        // what the movie renders into
    plat::Image texid = 0;                    // the image the pixmap was first drawn into

    virtual int Init(int arg);
    virtual int StartQT(int arg);
    virtual int EndQT();
    // Open the movie at path and render it into the pixmap (or into a new pixmap of
    // the image's size). 1 when loaded, 0 when not.
    virtual int LoadMovieToPixmap(const std::string& path, const PixmapRef& pixmap, int controllerFlags, int isURL);
    virtual int LoadMovieToImage(const std::string& path, plat::Image image, int controllerFlags, int isURL);
    virtual int SetupGWorld(const PixmapRef& pixmap, int controllerFlags);
    // 0 when the movie was opened, -1 with no record, else the open's failure code.
    virtual int OpenMovie(const std::string& path, int arg, int isURL);
    virtual int IsMovieReady();
    virtual int CloseMovie();
    virtual int GetMovieWidth();
    virtual int GetMovieHeight();
    virtual float GetMovieDuration();   // seconds
    virtual int GetMovieTracks();
    virtual int GetMovieTime();         // in units of kMovieTimeScale a second
    virtual float GetMovieTimeSecs();
    virtual int SetMovieTime(int time);         // in units of kMovieTimeScale a second
    virtual int StartMovie();
    virtual int StopMovie();
    virtual int UpdateMovie(int arg);
    virtual int IsMovieDone();
    // Draws the current picture at pixmap size with its top-left corner at (x, y).
    virtual int DrawMovieImage(plat::Image image, int x, int y);
    virtual int GotoBeginning();

private:
    void say(const std::string& line) const;
    void release();

    plat::Image uploadedImage_ = 0;
    std::uint64_t uploadedPicture_ = 0;
};

// Makes the movie player available, starting to load the movie libraries in the
// background; later calls do nothing. Cannot fail (a load that fails is tried again when
// a movie opens); returns 0.
int InitMovieModule();

// 32768..65535 become value - 65536 (a 16-bit result code read as unsigned); every
// other value stays as it is.
int UintToInt(int value);

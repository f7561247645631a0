/*
 * Holds one glue record (`myQTClass`), made lazily by Init, and drives every movie step through
 * the movx_ functions on it. Loading runs Init, then OpenMovie (from a file, or from a URL when
 * asked or when the path starts with "http:"), then SetupGWorld, which points the record at the
 * pixmap's bytes, adds the controller and hints, activates and rewinds, and only then keeps the
 * pixmap. Once a frame, UpdateMovie lets the record render, and DrawMovieImage uploads the pixmap
 * into the image when the record's picture count or the image has changed. CloseMovie disposes
 * what the record holds and clears `isQTInit`, so the next Init makes a fresh record.
 */
#include "movie/quicktime.h"

#include <cmath>

#include "platform/app.h"
#include "platform/movie_decoder.h"

namespace {

// Off-screen world flags: keep the pixels local.
constexpr int kGWorldKeepLocal = 8;
// Controller flags: movie at the box's top-left corner, controller bar hidden.
constexpr int kControllerTopLeft = 1;
constexpr int kControllerInvisible = 8;
// Play hints: drawn off screen, size may change.
constexpr int kPlayHintsOffscreenResizable = 0x81000;
constexpr int kPixelFormatRGB24 = 24;

// True only for a path that starts with "http:"; rfind from position 0 tests just that prefix, so
// "https:" does not match.
bool isUrl(const std::string& path) { return path.rfind("http:", 0) == 0; }

// Each row must hold width * 3 bytes and the buffer pitch * height; for example 960 x 540 at pitch
// 2880 needs 1,555,200 bytes.
bool pixmapUsable(const TPixmap& p) {
    return p.width > 0 && p.height > 0 && p.pitch >= p.width * 3 &&
           p.pixels.size() >= std::size_t(p.pitch) * std::size_t(p.height);
}

}  // namespace

PixmapRef CreatePixmap(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto pixmap = std::make_shared<TPixmap>();
    pixmap->width = width;
    pixmap->height = height;
    // Rounds a row up to a multiple of 4 bytes: width 5 takes 15 bytes, padded to 16.
    pixmap->pitch = (width * 3 + 3) & ~3;
    pixmap->pixels.resize(std::size_t(pixmap->pitch) * std::size_t(height));
    return pixmap;
}

TQuickTime::TQuickTime() = default;

TQuickTime::~TQuickTime() { release(); }

void TQuickTime::say(const std::string& line) const {
    if (debug) plat::printLine(line);
}

void TQuickTime::release() {
    // Disposes the controller, the world and the movie in that order, but keeps the record itself;
    // without a record it does nothing.
    if (!myQTClass) return;
    movx_DisposeMovieController(myQTClass.get());
    movx_DisposeGWorld(myQTClass.get());
    movx_DisposeMovie(myQTClass.get());
}

int TQuickTime::Init(int) {
    // A nonzero StartQT makes Init return 0 and leaves no record.
    if (isQTInit) return 1;
    if (StartQT(0) != 0) return 0;
    // After CloseMovie this replaces the old record, and dropping that record releases what it
    // still held.
    myQTClass = movx_CreateQT();
    isQTInit = 1;
    say("INIT ok");
    return 1;
}

int TQuickTime::StartQT(int) { return 0; }
int TQuickTime::EndQT() { return 0; }

int TQuickTime::LoadMovieToPixmap(const std::string& path, const PixmapRef& pixmap, int controllerFlags,
                                  int isURL) {
    // Init's result is not checked; a failed Init shows as a null record on the next line.
    Init(0);
    if (!myQTClass || !pixmap) return 0;
    if (OpenMovie(path, 0, isURL) != 0) return 0;
    SetupGWorld(pixmap, controllerFlags);
    return 1;
}

int TQuickTime::LoadMovieToImage(const std::string& path, plat::Image image, int controllerFlags, int isURL) {
    Init(0);
    if (!myQTClass || !image || plat::imageWidth(image) <= 0 || plat::imageHeight(image) <= 0) return 0;
    if (OpenMovie(path, 0, isURL) != 0) return 0;
    // The new pixmap takes the image's size; the image gets its bytes only when DrawMovieImage
    // uploads them.
    SetupGWorld(CreatePixmap(plat::imageWidth(image), plat::imageHeight(image)), controllerFlags);
    return 1;
}

int TQuickTime::SetupGWorld(const PixmapRef& pixmap, int controllerFlags) {
    if (!pixmap || !myQTClass) return 0;
    MovieRecord* r = myQTClass.get();
    // A pixmap that cannot hold its own size gets no world: the movie then renders
    // nowhere rather than past the end of the buffer.
    const int world = pixmapUsable(*pixmap)
                          ? movx_QTNewGWorldFromPtr(r, kPixelFormatRGB24, pixmap->width, pixmap->height,
                                                    pixmap->pixels.data(), pixmap->pitch, kGWorldKeepLocal)
                          : movx_QTNewGWorldFromPtr(r, kPixelFormatRGB24, 0, 0, nullptr, 0, kGWorldKeepLocal);
    // UintToInt shows a 16-bit code read as unsigned as its negative value.
    say("Gworld: " + std::to_string(UintToInt(world)));
    movx_SetGWorld(r);
    movx_SetMovieGWorld(r);
    say("setGW: 0");
    // Top-left placement and a hidden controller bar are always added to the caller's flags.
    const int controller = movx_NewMovieController(r, controllerFlags | kControllerTopLeft | kControllerInvisible);
    say("controller: " + std::to_string(UintToInt(controller)));
    movx_SetMoviePlayHints(r, kPlayHintsOffscreenResizable, kPlayHintsOffscreenResizable);
    say("hints ok");
    movx_SetMovieActive(r, true);
    say("setactivem: 1");
    GotoBeginning();
    // Stored last: DrawMovieImage draws nothing until a pixmap is set here.
    _pixmap = pixmap;
    return 1;
}

int TQuickTime::OpenMovie(const std::string& path, int, int isURL) {
    Init(0);
    if (!myQTClass) return -1;
    MovieRecord* r = myQTClass.get();
    // The URL open always fails with kMovieUrlNotSupported, so this branch returns nonzero.
    const int result = (isURL || isUrl(path)) ? movx_NewMovieFromURL(r, path) : movx_NewMovieFromFile(r, path);
    say("newmovie: " + std::to_string(UintToInt(result)));
    // These run whatever the open's result; the value returned stays the open's.
    movx_CloseMovieFile(r);
    movx_GetMovieBox(r);
    return result;
}

int TQuickTime::IsMovieReady() {
    if (!myQTClass) return 0;
    // Ready from the playthrough state upward, so the complete state counts as well.
    return movx_GetMovieLoadState(myQTClass.get()) >= kMovieLoadStatePlaythroughOK ? 1 : 0;
}

int TQuickTime::CloseMovie() {
    if (!myQTClass) return 0;
    release();
    EndQT();
    // The record stays, but with the flag cleared the next Init replaces it.
    isQTInit = 0;
    say("CloseMovie ok");
    return 0;
}

int TQuickTime::GetMovieWidth() { return myQTClass ? movx_GetMovieWidth(myQTClass.get()) : 0; }
int TQuickTime::GetMovieHeight() { return myQTClass ? movx_GetMovieHeight(myQTClass.get()) : 0; }

float TQuickTime::GetMovieDuration() {
    if (!myQTClass) return 0.0f;
    // Movie time units over units a second: at 600 a second, a duration of 1800 gives 3.0.
    return float(movx_GetMovieDuration(myQTClass.get())) / float(movx_GetMovieTimeScale(myQTClass.get()));
}

int TQuickTime::GetMovieTracks() { return myQTClass ? movx_GetMovieTrackCount(myQTClass.get()) : 0; }
int TQuickTime::GetMovieTime() { return myQTClass ? movx_GetMovieTime(myQTClass.get()) : 0; }

float TQuickTime::GetMovieTimeSecs() {
    if (!myQTClass) return 0.0f;
    return float(movx_GetMovieTime(myQTClass.get())) / float(movx_GetMovieTimeScale(myQTClass.get()));
}

int TQuickTime::SetMovieTime(int time) {
    if (myQTClass) movx_SetMovieTimeValue(myQTClass.get(), time);
    return 0;
}

int TQuickTime::StartMovie() {
    if (!myQTClass) return 0;
    movx_StartMovie(myQTClass.get());
    say("startmovie ok");
    return 0;
}

int TQuickTime::StopMovie() {
    if (!myQTClass) return 0;
    movx_StopMovie(myQTClass.get());
    say("stopmovie ok");
    return 0;
}

int TQuickTime::UpdateMovie(int) {
    // The argument is ignored; the task does only what is already due.
    if (myQTClass) movx_MoviesTask(myQTClass.get(), 0);
    return 0;
}

int TQuickTime::IsMovieDone() { return myQTClass ? movx_IsMovieDone(myQTClass.get()) : 0; }

int TQuickTime::DrawMovieImage(plat::Image image, int x, int y) {
    if (!image || !_pixmap) return 0;
    // Only the first image drawn is kept here; later images do not replace it.
    if (!texid) {
        texid = image;
        say("draw movie bind");
    }
    // The record's count of rendered pictures; a change means the pixmap holds a new picture.
    const std::uint64_t picture = myQTClass ? myQTClass->pictures : 0;
    // The pixmap only changes when the movie renders a picture: upload it then, or
    // when it is drawn through another image; and only for a frame that is drawn (the
    // first drawn frame of a run that draws few uploads what it shows).
    if (plat::frameWanted() && (image != uploadedImage_ || picture != uploadedPicture_)) {
        plat::updateImageRGB(image, _pixmap->pixels.data(), _pixmap->width, _pixmap->height, _pixmap->pitch);
        uploadedImage_ = image;
        uploadedPicture_ = picture;
    }
    // Drawn on every call, uploaded or not, so the image shows the last uploaded picture.
    plat::drawImageRect(image, float(x), float(y), float(_pixmap->width), float(_pixmap->height));
    return 0;
}

int TQuickTime::GotoBeginning() {
    if (myQTClass) movx_GoToBeginningOfMovie(myQTClass.get());
    return 0;
}

int InitMovieModule() {
    // The static flag makes every later call return at once.
    static bool initialised = false;
    if (initialised) return 0;
    initialised = true;
    // Start-up calls this first: the libraries load while the fonts and the menu canvas
    // are made, and the intro finds them ready.
    plat::startLoadingMovieLibraries();
    return 0;
}

// Example: a code of -2048 read as unsigned is 63488, and becomes 63488 - 65536 = -2048 again.
int UintToInt(int value) { return value >= 32768 && value <= 65535 ? value - 65536 : value; }

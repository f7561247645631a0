// Placeholder backends so the library links while the real layer is written.
// Replaced file by file by the SDL/OpenAL implementation.
#include <cstdio>
#include <cstdlib>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/timer.h"

namespace plat {
namespace {
// Headless until init picks another backend; endProgram reads it to choose between throwing and
// exiting.
Backend g_backend = Backend::Headless;
// Counted up by waitTimer; tickCount and millisecs read it.
std::int64_t g_ticks = 0;
// The canvas size, 960 by 640 until setCanvas changes it.
int g_cw = 960, g_ch = 640;
// No function here adds to it, so playLog gives an empty list.
std::vector<PlayRecord> g_log;
}  // namespace

void init(Backend b) { g_backend = b; }
void shutdown() {}
Backend backend() { return g_backend; }
bool isHeadless() { return g_backend == Backend::Headless; }
// Headless, the end is thrown as ProgramEnded carrying its code for a caller to catch; otherwise
// the process exits with that code.
void endProgram(int code) {
    if (isHeadless()) throw ProgramEnded{code};
    std::exit(code);
}
// The message goes to stderr, then the program ends with code 1.
void fatal(const std::string& m) {
    std::fprintf(stderr, "%s\n", m.c_str());
    endProgram(1);
}
void printLine(const std::string& l) { std::printf("%s\n", l.c_str()); }
void setAppTitle(const std::string&) {}
void showPointer(bool) {}
void pumpEvents() {}
bool quitRequested() { return false; }

// Every request succeeds, and the window reads as a fixed 800 by 600 whatever was asked.
bool openDisplay(const DisplayRequest&) { return true; }
void closeDisplay() {}
bool displayOpen() { return true; }
int windowWidth() { return 800; }
int windowHeight() { return 600; }
bool hasFullscreenMode(int, int, int) { return true; }
void desktopSize(int& w, int& h) { w = 1280; h = 720; }
void setCanvas(int w, int h) { g_cw = w; g_ch = h; }
int canvasWidth() { return g_cw; }
int canvasHeight() { return g_ch; }
// The fixed window height over the canvas height: 600 / 640 is 0.9375 at start, and setCanvas(w,
// 300) makes it 2.
float canvasScale() { return 600.0f / float(g_ch); }
void setColor(int, int, int) {}
void getColor(int& r, int& g, int& b) { r = g = b = 255; }
void setAlpha(float) {}
float getAlpha() { return 1.0f; }
void setClearColor(int, int, int) {}
void cls() {}
void flip() {}
void drawLine(float, float, float, float) {}
void fillRect(float, float, float, float) {}
void fillOval(float, float, float, float) {}
void drawPoint(float, float) {}
void setAutoMidHandle(bool) {}
// Images, fonts, sounds, channels and streams all come back as handle 0, and imageValid reports
// every handle as invalid.
Image loadImage(const std::string&) { return 0; }
Image loadStrip(const std::string&, int, int, int, int) { return 0; }
Image createImage(int, int) { return 0; }
void updateImageRGB(Image, const std::uint8_t*, int, int, int) {}
void freeImage(Image) {}
bool imageValid(Image) { return false; }
int imageWidth(Image) { return 0; }
int imageHeight(Image) { return 0; }
int imageCells(Image) { return 0; }
int liveImageCount() { return 0; }
void drawImage(Image, float, float, int) {}
void drawImageEx(Image, float, float, int, float, float, float) {}
void drawImageRect(Image, float, float, float, float, int) {}
void registerEmbeddedFile(const std::string&, const unsigned char*, std::size_t) {}
Font loadFont(const std::string&, int, bool, bool) { return 0; }
void setFont(Font) {}
Font currentFont() { return 0; }
// Eight units per byte of text: "abc" measures 24, and every line is 15 high.
int textWidth(const std::string& t) { return int(t.size()) * 8; }
int textHeight(const std::string&) { return 15; }
void drawText(float, float, const std::string&) {}
// Reports an empty frame of 0 by 0.
std::vector<std::uint32_t> readFrame(int& w, int& h) { w = h = 0; return {}; }
bool saveScreenshot(const std::string&) { return false; }

Sound loadSound(const std::string&, bool) { return 0; }
void freeSound(Sound) {}
Channel playSound(Sound) { return 0; }
void stopChannel(Channel) {}
void setChannelVolume(Channel, float) {}
void pauseChannel(Channel, bool) {}
bool channelPlaying(Channel) { return false; }
Stream openStream(int, int) { return 0; }
void queueStream(Stream, const std::int16_t*, int) {}
double streamPlayedSeconds(Stream) { return 0.0; }
int streamQueuedFrames(Stream) { return 0; }
void closeStream(Stream) {}
int liveStreamCount() { return 0; }
const std::vector<PlayRecord>& playLog() { return g_log; }
void clearPlayLog() { g_log.clear(); }

// No input arrives: every key, mouse button and pad button reads as up, and the pad count is 0.
bool keyDown(int) { return false; }
int keyHit(int) { return 0; }
void flushKeys() {}
bool mouseDown(int) { return false; }
int mouseHit(int) { return 0; }
float mouseX() { return 0; }
float mouseY() { return 0; }
int joyCount() { return 0; }
float joyX(int) { return 0; }
float joyY(int) { return 0; }
bool joyDown(int, int) { return false; }
int joyHit(int, int) { return 0; }

void createTimer(int) {}
// Each wait advances the tick count by one and reports one tick passed, so a timed loop runs
// without waiting.
int waitTimer() { ++g_ticks; return 1; }
std::int64_t tickCount() { return g_ticks; }
// Ticks count as 60 per second: 90 ticks give 1500 ms.
std::uint32_t millisecs() { return std::uint32_t(g_ticks * 1000 / 60); }

namespace headless {
void configure(const Options&) {}
// Every script is accepted, and the message string is left as it was.
bool checkScript(const std::string&, std::string&) { return true; }
}  // namespace headless
}  // namespace plat


// What the platform's own files tell each other: how app.cpp brings the layers up and
// down, and the hooks through which events, the headless script and the display meet.
// Nothing outside src/platform/ (and its tests) includes this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"

struct SDL_Renderer;
struct SDL_Window;

namespace plat::detail {

// ---- bring-up, in the order app.cpp calls them ------------------------------------------
void displayInit(Backend backend);
void displayShutdown();
// Headless or without a device: the null sink. useDevice opens OpenAL Soft.
void audioInit(bool useDevice);
// A headless run that records its sound (headless::Options::soundRecording): OpenAL
// Soft's loopback device, mixed a tick at a time into the WAV file at path. Only the
// sounds whose file paths end with one of the heard names are heard in it (all of them
// when heard is empty); the others play silent.
void audioInitRecording(const std::string& path, const std::vector<std::string>& heard);
// The virtual clock's tick has passed: a recording mixes it.
void audioTickPassed(int hz);
void audioShutdown();
bool audioHasDevice();
void closeAllStreams();
// A channel's OpenAL source is sounding right now (false without one), and whether the
// channel streams its sound from the file: what the tests see of streamed music.
bool channelSourcePlaying(int channel);
bool channelStreamed(int channel);
// The gain the channel's OpenAL source plays at, -1 without a source.
float channelSourceGain(int channel);
void inputInit(Backend backend);
void inputShutdown();
void timerInit(Backend backend);
void headlessStart();   // applies the script's tick-0 commands
void headlessStop();

// ---- the application shell ----------------------------------------------------------------
const std::string& appTitle();
bool pointerVisible();
// Hands the memory the allocator keeps freed (in every thread's pool) back to the system.
void trimHeaps();

// ---- the display as the other layers see it ------------------------------------------------
SDL_Renderer* renderer();   // null while no display is open
// The renderer that pictures, shapes and text draw with: null as renderer(), and also for
// a frame nobody will look at (plat::frameWanted), so an undrawn frame costs no drawing.
SDL_Renderer* drawingRenderer();
// Whether the renderer draws in software (headless, or a window without graphics
// acceleration): its scaled copies are made through a kept scratch texture.
bool softwareRenderer();
SDL_Window* window();       // null headless
// The renderer generation: a new one each time a renderer is made (never one an earlier
// renderer had, across init and shutdown too), so textures made for an older one are recreated.
int rendererGeneration();
// How many frames have been shown since the program began.
std::uint64_t shownFrames();
// Frame-target pixels per canvas unit: what a picture drawn at scale 1 is scaled by.
float scale();
// Canvas coordinates to window pixels and back (mouse), and to frame-target pixels
// (drawing). See sdl_display.cpp for the frame target.
float windowX(float canvasX);
float windowY(float canvasY);
float canvasX(float windowX);
float canvasY(float windowY);
float targetX(float canvasX);
float targetY(float canvasY);

// ---- input state, fed by SDL events or by the headless script -----------------------------
void keyEvent(int vkCode, bool down);
void releaseAllKeys();          // lost focus, reopened display
// The frame timer hands a frame its ticks (in a window): a tap no frame has read yet
// reads as down through this frame (input_state.cpp).
void frameBegins();
void mouseButtonEvent(int button, bool down);
void mouseMoveWindow(float x, float y);   // window pixels
void mouseMoveCanvas(float x, float y);   // canvas units
// Pads by slot in connection order; the headless script only uses the first.
int padConnect();               // returns the new pad's index
void padDisconnect(int index);
void padAxis(int index, int axis, float value);    // axis 0 x, 1 y; value -1..1
void padDpad(int index, int dx, int dy);
void padButton(int index, int button, bool down);  // button numbered from 1
void padReset();
// The quit keys (Ctrl+Q, Super+Q): the screens take it to the farewell screen.
void requestQuit();

// ---- ending from outside (end_requests.cpp, close_watch.cpp) ------------------------------
// SIGTERM, SIGINT and SIGHUP end the program from init() to shutdown().
void catchEndSignals();
void releaseEndSignals();
// Every call that changes a file or a folder says so first: a request to end that comes
// after it waits for the main thread's next look, so a set of files is never cut short.
void fileChanging();
// The main thread takes in events: a request that waited ends the program here, and
// otherwise the files changed so far are whole.
void lookAtEndRequests();
// The window manager asked the window to close: the program ends (see end_requests.cpp).
void closeRequested();
// The window's close button and the signals: the program ends here and now, with code.
[[noreturn]] void endAtOnce(int code);
// A signal's exit code is this plus its number, as a shell reports a signalled command.
constexpr int kSignalExitBase = 128;
// A fatal message shows from here to the program's end: a request that waited ends the
// program now, and closing the game's window ends it with the fatal code.
void fatalMessageShowing();
// Shows a fatal message in a window of the game's own (fatal_message_window.cpp) until
// its OK is taken; false when it could not be shown.
bool showOwnMessage(const std::string& title, const std::string& message);
// A message's lines as they fit width pixels in the current font: its own lines, broken
// between words, and a word wider than that (a long folder's path) between letters. At
// most mostLines of them: beyond that, the paragraph that takes most lines (a long path)
// gives up its middle to "...", and the first lines stay whole. Each line of the message
// is shown as outside text (display.h): the game's words are ASCII, and a path it quotes
// must come escaped (escapedText), or a line break in it would start a line of its own.
std::vector<ShownText> fitMessageLines(const std::string& message, int width, int mostLines);
// Takes the window manager's close request for the window from the display's connection
// on a thread of its own, from the window's opening to its closing (X11 only: elsewhere
// the main thread's events carry it).
void startCloseWatch(SDL_Window* window);
void stopCloseWatch();

// ---- the headless side --------------------------------------------------------------------
// Runs the script for a newly delivered tick (may end the program).
void headlessTick(std::int64_t tick);
// Called by flip() once the frame is finished: takes the scripted screenshots.
void headlessFrameDone();
// A headless run whose frames go to a real window (headless::Options::inAWindow).
bool headlessInAWindow();
int headlessDesktopWidth();
int headlessDesktopHeight();
std::uint64_t headlessClockSeed();
const std::string& headlessSoundRecording();
const std::vector<std::string>& headlessHeardSounds();

// ---- embedded files, images and fonts ------------------------------------------------------
bool embeddedFile(const std::string& name, const unsigned char*& data, std::size_t& size);
void freeAllImages();
void freeAllFonts();

// ---- events -------------------------------------------------------------------------------
void pumpSdlEvents();
void openSdlPads();
void closeSdlPads();
// Translates an SDL scancode to a virtual-key code (0: no key).
int vkFromScancode(int scancode);

}  // namespace plat::detail

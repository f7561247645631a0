// Bringing the layers up and down, the end of the program, and the quit request.
#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/layers.h"
#include "platform/scaled_copies.h"

namespace plat {
namespace {
Backend g_backend = Backend::Headless;
bool g_running = false;
bool g_sdlStarted = false;
bool g_quit = false;
bool g_pointer = true;
std::string g_title = "Kestrova";
}  // namespace

namespace detail {
const std::string& appTitle() { return g_title; }
void trimHeaps() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
bool pointerVisible() { return g_pointer; }
void requestQuit() { g_quit = true; }
}  // namespace detail

// glibc's own threshold for handing large blocks straight to the system is left as it is:
// fixed low, every larger scratch block of a frame (the renderer's, the graphics driver's)
// was a fresh mapping, faulted in and cleared page by page, each frame. The memory of a
// match's pictures goes back by this trim at its end instead (the largest pictures are
// mapped on their own and go back as they are freed).
void returnFreedMemory() {
    detail::dropScaledCopies();
    detail::trimHeaps();
}

void init(Backend backend) {
    if (g_running) shutdown();
    g_backend = backend;
    g_quit = false;
    detail::catchEndSignals();
    if (backend == Backend::Window) {
        // The signals are ours (end_requests.cpp): SDL would make a quit event of them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            std::fprintf(stderr, "Kestrova cannot start the display: %s\n", SDL_GetError());
            std::exit(1);
        }
        g_sdlStarted = true;
    }
    g_running = true;
    detail::displayInit(backend);
    if (backend == Backend::Headless && !detail::headlessSoundRecording().empty())
        detail::audioInitRecording(detail::headlessSoundRecording(), detail::headlessHeardSounds());
    else
        detail::audioInit(backend == Backend::Window);
    detail::inputInit(backend);
    detail::timerInit(backend);
    if (backend == Backend::Headless) detail::headlessStart();
}

void shutdown() {
    if (!g_running) return;
    if (g_backend == Backend::Headless) detail::headlessStop();
    detail::inputShutdown();
    detail::audioShutdown();
    detail::displayShutdown();
    if (g_sdlStarted) SDL_Quit();
    g_sdlStarted = false;
    g_running = false;
    detail::releaseEndSignals();
}

Backend backend() { return g_backend; }
bool isHeadless() { return g_backend == Backend::Headless; }

void endProgram(int code) {
    if (g_backend == Backend::Headless) throw ProgramEnded{code};
    shutdown();
    detail::endAtOnce(code);
}

void fatal(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    if (g_backend == Backend::Window && g_sdlStarted) {
        // The message waits for its OK; a signal or the window's close ends it as well.
        // The game's own window, not SDL's message box: on X11 that box letters its text
        // with the X server's core fonts, and where the server has none it shows nothing
        // and SDL turns to whatever program is installed (zenity), or to nothing. Drawn by
        // the game, the message shows alike wherever the game's window can.
        detail::fatalMessageShowing();
        if (!detail::showOwnMessage(g_title, message))
            std::fprintf(stderr, "The message could not be shown in a window: %s\n", SDL_GetError());
    }
    endProgram(1);
}

void printLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setAppTitle(const std::string& title) {
    g_title = title;
    if (g_sdlStarted) {
        if (SDL_Window* w = detail::window()) SDL_SetWindowTitle(w, title.c_str());
    }
}

void showPointer(bool visible) {
    g_pointer = visible;
    if (g_sdlStarted && displayOpen()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void pumpEvents() {
    detail::lookAtEndRequests();
    if (g_backend == Backend::Window && g_sdlStarted) detail::pumpSdlEvents();
}

bool quitRequested() {
    pumpEvents();
    const bool q = g_quit;
    g_quit = false;
    return q;
}

}  // namespace plat

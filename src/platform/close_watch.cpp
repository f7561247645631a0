// The window manager's close request, taken from the display's connection on a thread of
// its own. The main thread takes in events once a frame, and at the title on a busy
// machine a frame took seconds (its pictures, decoded behind it, were being scaled and
// sent to their textures): a close that came then waited for the frame, and the player,
// closing again and again, took the game for one that ignores its close button.
//
// X11 lets any thread of the client take events from the connection, and SDL made it
// safe to share. Only the close request for our window is taken; every other event stays
// queued for SDL, which reads it on the main thread's next look. Where the window is not
// an X11 window, the main thread's events carry the close as before (sdl_events.cpp).
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/layers.h"

namespace plat::detail {
namespace {

// How often the connection is looked at: well within a frame, and a cost of nothing.
constexpr auto kLookEvery = std::chrono::milliseconds(20);

#if defined(SDL_VIDEO_DRIVER_X11)
using Predicate = Bool (*)(Display*, XEvent*, XPointer);
using CheckIfEvent = Bool (*)(Display*, XEvent*, Predicate, XPointer);
using InternAtom = Atom (*)(Display*, const char*, Bool);

struct CloseRequest {
    Window window = 0;
    Atom protocols = 0, deleteWindow = 0;
};

// Runs with the connection locked: it may look at the event only.
Bool isCloseRequest(Display*, XEvent* event, XPointer arg) {
    const auto* wanted = reinterpret_cast<const CloseRequest*>(arg);
    return event->type == ClientMessage && event->xclient.window == wanted->window &&
           event->xclient.message_type == wanted->protocols && event->xclient.format == 32 &&
           Atom(event->xclient.data.l[0]) == wanted->deleteWindow;
}
#endif

struct Watch {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
};
Watch g_watch;

}  // namespace

void startCloseWatch(SDL_Window* window) {
    stopCloseWatch();
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    // The X library SDL has loaded (none is loaded here: then there is nothing to watch).
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!xlib) return;
    const auto check = reinterpret_cast<CheckIfEvent>(dlsym(xlib, "XCheckIfEvent"));
    const auto intern = reinterpret_cast<InternAtom>(dlsym(xlib, "XInternAtom"));
    Display* const display = info.info.x11.display;
    CloseRequest wanted;
    wanted.window = info.info.x11.window;
    if (intern) {
        wanted.protocols = intern(display, "WM_PROTOCOLS", True);
        wanted.deleteWindow = intern(display, "WM_DELETE_WINDOW", True);
    }
    if (!check || wanted.protocols == None || wanted.deleteWindow == None) {
        dlclose(xlib);
        return;
    }
    g_watch.stopping = false;
    g_watch.thread = std::thread([xlib, check, display, wanted] {
        std::unique_lock<std::mutex> lock(g_watch.mutex);
        while (!g_watch.wake.wait_for(lock, kLookEvery, [] { return g_watch.stopping; })) {
            XEvent event;
            CloseRequest arg = wanted;
            if (check(display, &event, isCloseRequest, reinterpret_cast<XPointer>(&arg))) closeRequested();
        }
        dlclose(xlib);
    });
#else
    (void)window;
#endif
}

void stopCloseWatch() {
    if (!g_watch.thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(g_watch.mutex);
        g_watch.stopping = true;
    }
    g_watch.wake.notify_all();
    g_watch.thread.join();
}

}  // namespace plat::detail

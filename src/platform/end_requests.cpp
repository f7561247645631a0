// Requests from outside to end the game: the window's close button, and SIGTERM, SIGINT
// and SIGHUP (a logout, a Ctrl+C, a closed terminal, a session or a script stopping us).
//
// Both end the program at once, on every screen, without the farewell screen the quit
// keys lead to: whoever closes the window or sends the signal wants the game gone now,
// and the farewell screen would hold the window open until a second close. Nothing is
// written on the way out. A save never waits on the way: saves run on the main thread,
// which only looks at these requests between its own steps, and each file is written
// whole or not at all.
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/layers.h"

namespace plat::detail {
namespace {

// The signal handler notes which signal came; the main thread ends the program the next
// time it takes in events, or the handler does at once while the display is awaited.
std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_previous[std::size(kEndSignals)];
bool g_caught = false;

// How many DisplayWaits are alive (only the main thread makes them).
std::atomic<int> g_displayWaits{0};

extern "C" void noteEndSignal(int signal) {
    g_signal.store(signal);
    // _Exit is safe in a handler; nothing is being written while the display is awaited.
    if (g_displayWaits.load() > 0) std::_Exit(kSignalExitBase + signal);
}

}  // namespace

void catchEndSignals() {
    if (g_caught) return;
    struct sigaction action {};
    action.sa_handler = noteEndSignal;
    sigemptyset(&action.sa_mask);
    // Whatever the main thread or a worker is in the middle of (a file being written, a
    // wait) carries on, and the flag is seen as soon as it is done.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &action, &g_previous[i]);
    g_caught = true;
}

void releaseEndSignals() {
    if (!g_caught) return;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &g_previous[i], nullptr);
    g_caught = false;
}

DisplayWait::DisplayWait() { g_displayWaits.fetch_add(1); }
DisplayWait::~DisplayWait() { g_displayWaits.fetch_sub(1); }

void endIfSignalled() {
    if (const int signal = g_signal.load()) endAtOnce(kSignalExitBase + signal);
}

void endAtOnce(int code) {
    // No layer is taken down and no destructor runs: a thread still loading the movie
    // libraries holds the loader's lock, which the ordinary exit waits for, and a decoding
    // worker is joined only when its picture is done. The system closes the window, the
    // sound device and the files.
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace plat::detail

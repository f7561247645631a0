// Requests from outside to end the game: the window's close button, and SIGTERM, SIGINT
// and SIGHUP (a logout, a Ctrl+C, a closed terminal, a session or a script stopping us).
//
// Both end the program at once, on every screen, without the farewell screen the quit
// keys lead to: whoever closes the window or sends the signal wants the game gone now,
// and the farewell screen would hold the window open until a second close. Nothing is
// written on the way out.
//
// A request ends the program where it arrives (in the signal handler, on the thread that
// watches the window), whatever the main thread is doing: on a busy machine one frame
// can take seconds, and a step of start-up or a wait on the display longer, and the
// player would wait that long for the next look at a flag. The one exception is a save:
// once the main thread has changed a file, a request waits until it next takes in
// events, by when whatever set of files it was writing is whole; but no longer than
// kLongestSaveWait: a save stuck where a signal reaches it (a pipe at a file's name) would
// otherwise keep the game from ending for good, and a set of files cut off at any moment
// is still all old or all new (the save journal sees to that). A write into a disk that
// does not answer at all is beyond any program: the system holds it there, where no signal
// reaches, SIGKILL included, until the disk answers or is taken away.
#include <signal.h>
#include <sys/time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/layers.h"

namespace plat::detail {
namespace {

// The main thread and the requests agree through one word, which a signal handler can
// read and change in one step: whether a file has changed since the main thread last
// took in events, and whether the program is ending.
constexpr unsigned kFileChanged = 1u;
constexpr unsigned kEnding = 2u;
std::atomic<unsigned> g_state{0};
static_assert(std::atomic<unsigned>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

// The exit code of a request that waits for the main thread.
constexpr int kNoRequest = -1;
std::atomic<int> g_waiting{kNoRequest};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

// What closing the window ends the program with: 0, but 1 while a fatal message shows.
std::atomic<int> g_closeCode{0};

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_previous[std::size(kEndSignals)];
// The timer that ends a wait for a save: SIGALRM, armed when a request starts waiting.
struct sigaction g_previousAlarm;
constexpr suseconds_t kLongestSaveWait = 500000;   // microseconds
bool g_caught = false;

// Ends the program from outside the main thread, or leaves the end to the main thread's
// next look while it may be writing. Safe in a signal handler.
void endFromOutside(int code) {
    for (;;) {
        unsigned state = g_state.load();
        if (state & kEnding) return;   // another request is ending it this moment
        if (!(state & kFileChanged)) {
            if (g_state.compare_exchange_weak(state, state | kEnding)) std::_Exit(code);
            continue;
        }
        int none = kNoRequest;
        if (g_waiting.compare_exchange_strong(none, code)) {
            const itimerval once{{0, 0}, {0, kLongestSaveWait}};
            ::setitimer(ITIMER_REAL, &once, nullptr);
        }
        // The main thread may have looked between the two steps above, and found nothing.
        if (g_state.load() & kFileChanged) return;
    }
}

extern "C" void noteEndSignal(int signal) { endFromOutside(kSignalExitBase + signal); }

extern "C" void endWaitForSave(int) {
    if (const int code = g_waiting.load(); code != kNoRequest) std::_Exit(code);
}

}  // namespace

void catchEndSignals() {
    if (g_caught) return;
    g_state = 0;
    g_waiting = kNoRequest;
    g_closeCode = 0;
    struct sigaction action {};
    action.sa_handler = noteEndSignal;
    sigemptyset(&action.sa_mask);
    // A request that waits for a save lets whatever the main thread is in carry on.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &action, &g_previous[i]);
    action.sa_handler = endWaitForSave;
    sigaction(SIGALRM, &action, &g_previousAlarm);
    g_caught = true;
}

void releaseEndSignals() {
    if (!g_caught) return;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &g_previous[i], nullptr);
    sigaction(SIGALRM, &g_previousAlarm, nullptr);
    g_caught = false;
}

void fileChanging() {
    if (g_state.fetch_or(kFileChanged) & kEnding) {
        // The program ends this moment, on another thread: nothing more is begun.
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

void lookAtEndRequests() {
    g_state.fetch_and(~kFileChanged);
    if (const int code = g_waiting.load(); code != kNoRequest) endAtOnce(code);
}

void closeRequested() { endFromOutside(g_closeCode.load()); }

void fatalMessageShowing() {
    // A request that came before the message is answered now; from here on nothing is
    // written, so every request ends the program where it comes.
    lookAtEndRequests();
    g_closeCode = 1;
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

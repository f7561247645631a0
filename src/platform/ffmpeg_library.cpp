#include "platform/ffmpeg_library.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::ffmpeg {
namespace {

// The sonames of the major versions the headers describe; the structures the decoder
// reads are only laid out alike within one major version. Each library after the first
// needs the ones before it.
#define KESTROVA_SONAME(lib, major) "lib" #lib ".so." AV_STRINGIFY(major)
const char* const kLibraries[] = {
    KESTROVA_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR),
    KESTROVA_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR),
    KESTROVA_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR),
    KESTROVA_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR),
    KESTROVA_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR),
};
#undef KESTROVA_SONAME

// Set as the process ends: libraries still loaded then stay as they are.
std::atomic<bool> g_exiting{false};

// A build with AddressSanitizer keeps them loaded, as the game once did: its leak check
// takes what an unloaded library still held for lost, and would drown the game's own leaks.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnloads = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnloads = false;
#else
constexpr bool kUnloads = true;
#endif
#else
constexpr bool kUnloads = true;
#endif

struct Loaded : Calls {
    std::vector<void*> handles;
    Loaded() = default;
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    // A few of FFmpeg's dependencies cannot be unloaded and stay mapped (some 5 MB), and
    // some keep a few kilobytes they never free; the rest (some 20 MB) goes.
    ~Loaded() {
        if (g_exiting || !kUnloads) return;
        for (auto handle = handles.rbegin(); handle != handles.rend(); ++handle) dlclose(*handle);
    }
};

// The libraries while loaded: kept here from their load until released, and held by every
// decoder that opened with them until it closes.
struct Registry {
    std::mutex mutex;
    std::weak_ptr<const Calls> loaded;
    std::shared_ptr<const Calls> kept;
    // The process is ending: unloading would only run their teardown early.
    ~Registry() { g_exiting = true; }
};
Registry g_registry;

// The load started ahead of the first movie. It takes the registry's mutex as an open
// does, so an open that comes while it runs waits for it. Joined at exit at the latest
// (this is destroyed before the registry, which it uses).
struct EarlyLoad {
    std::mutex mutex;
    std::thread thread;
    // Whether the thread is loading still, with the signal of its end.
    std::mutex state;
    std::condition_variable finished;
    bool running = false;
    ~EarlyLoad() { join(); }
    void join() {
        std::lock_guard<std::mutex> lock(mutex);
        if (thread.joinable()) thread.join();
    }
};
EarlyLoad g_early;

// Looks a call up in whichever loaded library has it.
template <typename Fn>
bool find(const std::vector<void*>& handles, const char* name, Fn& fn) {
    for (void* handle : handles)
        if (void* symbol = dlsym(handle, name)) {
            fn = reinterpret_cast<Fn>(symbol);
            return true;
        }
    return false;
}

std::shared_ptr<const Calls> load() {
    // A failed load closes what it opened as it goes.
    auto loaded = std::make_shared<Loaded>();
    for (const char* library : kLibraries) {
        void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        loaded->handles.push_back(handle);
    }
#define KESTROVA_FFMPEG_FIND(name) \
    if (!find(loaded->handles, #name, loaded->name)) return nullptr;
    KESTROVA_FFMPEG_CALLS(KESTROVA_FFMPEG_FIND)
#undef KESTROVA_FFMPEG_FIND
    // FFmpeg logs to standard error by default; keep it to real errors, and keep
    // damaged files from flooding the output. A fresh load starts with the default.
    loaded->av_log_set_level(AV_LOG_FATAL);
    return loaded;
}

}  // namespace

std::shared_ptr<const Calls> holdLibraries() {
    std::lock_guard<std::mutex> lock(g_registry.mutex);
    std::shared_ptr<const Calls> loaded = g_registry.loaded.lock();
    if (!loaded) {
        loaded = load();
        g_registry.loaded = loaded;
    }
    g_registry.kept = loaded;
    return loaded;
}

void releaseLibraries() {
    // Its end would keep them again.
    g_early.join();
    std::shared_ptr<const Calls> kept;
    {
        std::lock_guard<std::mutex> lock(g_registry.mutex);
        kept.swap(g_registry.kept);
    }
    // Unloaded here, outside the lock, unless a decoder still holds them.
}

void startLoadingLibraries() {
    std::lock_guard<std::mutex> lock(g_early.mutex);
    if (g_early.thread.joinable() || librariesLoaded()) return;
    {
        std::lock_guard<std::mutex> state(g_early.state);
        g_early.running = true;
    }
    g_early.thread = std::thread([] {
        holdLibraries();
        {
            std::lock_guard<std::mutex> state(g_early.state);
            g_early.running = false;
        }
        g_early.finished.notify_all();
    });
}

bool stillLoadingAfter(std::chrono::milliseconds most) {
    std::unique_lock<std::mutex> state(g_early.state);
    return !g_early.finished.wait_for(state, most, [] { return !g_early.running; });
}

bool librariesLoaded() {
    std::lock_guard<std::mutex> lock(g_registry.mutex);
    return !g_registry.loaded.expired();
}

}  // namespace plat::ffmpeg

#include "platform/ffmpeg_library.h"

#include <dlfcn.h>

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

struct Loaded : Calls {
    std::vector<void*> handles;
};

// Once loaded, the libraries stay to the end: FFmpeg's dependencies allocate state of
// their own when loaded and never free it, so every unload would lose it for good.
std::mutex g_mutex;
std::shared_ptr<const Calls> g_loaded;

// The load started ahead of the first movie. It takes g_mutex as an open does, so an open
// that comes while it runs waits for it. Joined at exit at the latest (this is destroyed
// before the two above, which it uses).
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
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_loaded) g_loaded = load();
    return g_loaded;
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
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_loaded != nullptr;
}

}  // namespace plat::ffmpeg

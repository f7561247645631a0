// The frame timer: real time in a window, a virtual clock headless.
#include <SDL.h>

#include <algorithm>

#include "platform/app.h"
#include "platform/layers.h"
#include "platform/timer.h"

namespace plat {
namespace {
Backend g_backend = Backend::Headless;
int g_hz = 60;
Uint64 g_start = 0;
std::int64_t g_lastTick = 0;   // real ticks seen by the previous wait
std::int64_t g_ticks = 0;      // ticks handed out

std::int64_t realTicksNow() {
    const Uint64 elapsed = SDL_GetPerformanceCounter() - g_start;
    return std::int64_t(elapsed * Uint64(g_hz) / SDL_GetPerformanceFrequency());
}
}  // namespace

namespace detail {
void timerInit(Backend backend) {
    g_backend = backend;
    g_hz = 60;
    g_ticks = 0;
    g_lastTick = 0;
    g_start = backend == Backend::Window ? SDL_GetPerformanceCounter() : 0;
}
}  // namespace detail

void createTimer(int hz) {
    g_hz = std::clamp(hz, 1, 1000);
    g_lastTick = 0;
    if (g_backend == Backend::Window) g_start = SDL_GetPerformanceCounter();
}

int waitTimer() {
    if (g_backend == Backend::Headless) {
        detail::lookAtEndRequests();
        detail::audioTickPassed(g_hz);
        ++g_ticks;
        detail::headlessTick(g_ticks);
        return 1;
    }
    for (;;) {
        pumpEvents();
        const std::int64_t now = realTicksNow();
        if (now > g_lastTick) {
            // After a stall, only a few ticks are handed out: the rest are dropped rather
            // than run all at once.
            const int passed = int(std::min<std::int64_t>(now - g_lastTick, kMaxTicksPerWait));
            g_lastTick = now;
            g_ticks += passed;
            detail::frameBegins();
            return passed;
        }
        const Uint64 next = Uint64(g_lastTick + 1) * SDL_GetPerformanceFrequency() / Uint64(g_hz);
        const Uint64 elapsed = SDL_GetPerformanceCounter() - g_start;
        if (next > elapsed) {
            const Uint64 ms = (next - elapsed) * 1000 / SDL_GetPerformanceFrequency();
            SDL_Delay(Uint32(ms > 1 ? ms - 1 : 1));   // wake a little early rather than late
        }
    }
}

std::int64_t tickCount() { return g_ticks; }

std::uint32_t millisecs() {
    if (g_backend == Backend::Headless)
        return std::uint32_t(detail::headlessClockSeed() + std::uint64_t(g_ticks) * 1000u / std::uint64_t(g_hz));
    return SDL_GetTicks();
}

}  // namespace plat

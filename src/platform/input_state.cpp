// The polled input state: keys by virtual-key code, the mouse, and the pads. SDL events
// (or the headless script) feed it through the hooks in layers.h; the game reads it.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "platform/timer.h"

namespace plat {
namespace {

constexpr int kButtons = 13;   // A B X Y LB RB Back Start L3 R3 Guide LT RT

// Frames begun since the input came up (a window's only): what a tap is timed by.
std::int64_t g_frame = 0;
// Whether a tap is kept for the next frame: in a window, where presses come whenever the
// player makes them. Headless, the script's keys change only between ticks.
bool g_keepTaps = false;

constexpr std::int64_t kNoTap = -2;

// A key, a mouse button or a pad button. A press let go in the same frame's time it
// went down in, before a frame could read it (a quick tap, or a frame that came late on
// a busy machine), still reads as down up to the end of the next frame, so that no frame
// loses it; a press a frame has read reads as let go once it is.
struct Button {
    bool down = false;
    int hits = 0;
    std::int64_t downFrame = 0;       // the frame in whose time it last went down
    std::int64_t tapFrame = kNoTap;   // the frame in whose time it went down and up again

    void event(bool pressed) {
        if (pressed && !down) {
            ++hits;
            downFrame = g_frame;
        }
        if (!pressed && down && g_keepTaps && downFrame == g_frame) tapFrame = g_frame;
        down = pressed;
    }
    bool held() const { return down || tapFrame + 1 >= g_frame; }
    void release() {
        down = false;
        tapFrame = kNoTap;
    }
    void forget() { *this = Button{}; }
};

struct Pad {
    float x = 0, y = 0;   // the left stick
    int dx = 0, dy = 0;   // the D-pad
    std::array<Button, kButtons + 1> buttons{};
};

struct InputState {
    std::array<Button, 256> keys{};
    std::array<Button, 4> mouse{};
    float mouseX = 0, mouseY = 0;   // window pixels
    std::vector<Pad> pads;
};
InputState g;
std::uint32_t g_lastPump = 0;

bool validKey(int vk) { return vk > 0 && vk < 256; }

// Queries take in new events, but at most once a millisecond: a screen that scans all
// 256 keys in a frame should not poll the system 256 times.
void freshen() {
    const std::uint32_t now = SDL_GetTicks();
    if (now == g_lastPump) return;
    g_lastPump = now;
    pumpEvents();
}

const Pad* padAt(int pad) {
    freshen();
    if (pad < 0 || std::size_t(pad) >= g.pads.size()) return nullptr;
    return &g.pads[std::size_t(pad)];
}

}  // namespace

namespace detail {

void inputInit(Backend backend) {
    g = InputState{};
    g_frame = 0;
    g_keepTaps = backend == Backend::Window;
    if (backend == Backend::Window) openSdlPads();
}

void inputShutdown() {
    if (backend() == Backend::Window) closeSdlPads();
    g = InputState{};
}

void frameBegins() { ++g_frame; }

void keyEvent(int vk, bool down) {
    if (!validKey(vk)) return;
    if (down && !g.keys[std::size_t(vk)].down) {
        const bool command = g.keys[vk::LCtrl].down || g.keys[vk::RCtrl].down || g.keys[vk::LSuper].down ||
                             g.keys[vk::RSuper].down;
        if (vk == 'Q' && command) requestQuit();
    }
    g.keys[std::size_t(vk)].event(down);
}

void releaseAllKeys() {
    for (Button& key : g.keys) key.release();
    for (Button& button : g.mouse) button.release();
}

void mouseButtonEvent(int button, bool down) {
    if (button < 1 || button > 3) return;
    g.mouse[std::size_t(button)].event(down);
}

void mouseMoveWindow(float x, float y) {
    g.mouseX = x;
    g.mouseY = y;
}

void mouseMoveCanvas(float x, float y) { mouseMoveWindow(windowX(x), windowY(y)); }

int padConnect() {
    g.pads.emplace_back();
    return int(g.pads.size()) - 1;
}

void padDisconnect(int index) {
    if (index >= 0 && std::size_t(index) < g.pads.size()) g.pads.erase(g.pads.begin() + index);
}

void padAxis(int index, int axis, float value) {
    if (index < 0 || std::size_t(index) >= g.pads.size()) return;
    value = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    (axis == 0 ? g.pads[std::size_t(index)].x : g.pads[std::size_t(index)].y) = value;
}

void padDpad(int index, int dx, int dy) {
    if (index < 0 || std::size_t(index) >= g.pads.size()) return;
    g.pads[std::size_t(index)].dx = std::clamp(dx, -1, 1);
    g.pads[std::size_t(index)].dy = std::clamp(dy, -1, 1);
}

void padButton(int index, int button, bool down) {
    if (index < 0 || std::size_t(index) >= g.pads.size() || button < 1 || button > kButtons) return;
    g.pads[std::size_t(index)].buttons[std::size_t(button)].event(down);
}

void padReset() { g.pads.clear(); }

}  // namespace detail

bool keyDown(int vkCode) {
    freshen();
    return validKey(vkCode) && g.keys[std::size_t(vkCode)].held();
}

int keyHit(int vkCode) {
    freshen();
    if (!validKey(vkCode)) return 0;
    return std::exchange(g.keys[std::size_t(vkCode)].hits, 0);
}

void flushKeys() {
    pumpEvents();
    for (Button& key : g.keys) key.forget();
    for (Button& button : g.mouse) button.forget();
}

bool mouseDown(int button) {
    freshen();
    return button >= 1 && button <= 3 && g.mouse[std::size_t(button)].held();
}

int mouseHit(int button) {
    freshen();
    if (button < 1 || button > 3) return 0;
    return std::exchange(g.mouse[std::size_t(button)].hits, 0);
}

float mouseX() {
    freshen();
    return detail::canvasX(g.mouseX);
}

float mouseY() {
    freshen();
    return detail::canvasY(g.mouseY);
}

int joyCount() {
    freshen();
    return int(g.pads.size());
}

float joyX(int pad) {
    const Pad* p = padAt(pad);
    return !p ? 0.0f : p->dx != 0 ? float(p->dx) : p->x;
}

float joyY(int pad) {
    const Pad* p = padAt(pad);
    return !p ? 0.0f : p->dy != 0 ? float(p->dy) : p->y;
}

bool joyDown(int button, int pad) {
    const Pad* p = padAt(pad);
    return p && button >= 1 && button <= kButtons && p->buttons[std::size_t(button)].held();
}

int joyHit(int button, int pad) {
    padAt(pad);
    if (pad < 0 || std::size_t(pad) >= g.pads.size() || button < 1 || button > kButtons) return 0;
    return std::exchange(g.pads[std::size_t(pad)].buttons[std::size_t(button)].hits, 0);
}

}  // namespace plat

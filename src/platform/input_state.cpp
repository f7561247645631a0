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

struct Pad {
    float x = 0, y = 0;   // the left stick
    int dx = 0, dy = 0;   // the D-pad
    std::array<bool, kButtons + 1> down{};
    std::array<int, kButtons + 1> hits{};
};

struct InputState {
    std::array<bool, 256> keyDown{};
    std::array<int, 256> keyHits{};
    std::array<bool, 4> mouseDown{};
    std::array<int, 4> mouseHits{};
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
    if (backend == Backend::Window) openSdlPads();
}

void inputShutdown() {
    if (backend() == Backend::Window) closeSdlPads();
    g = InputState{};
}

void keyEvent(int vk, bool down) {
    if (!validKey(vk)) return;
    if (down && !g.keyDown[std::size_t(vk)]) {
        ++g.keyHits[std::size_t(vk)];
        const bool command = g.keyDown[vk::LCtrl] || g.keyDown[vk::RCtrl] || g.keyDown[vk::LSuper] || g.keyDown[vk::RSuper];
        if (vk == 'Q' && command) requestQuit();
    }
    g.keyDown[std::size_t(vk)] = down;
}

void releaseAllKeys() {
    g.keyDown.fill(false);
    g.mouseDown.fill(false);
}

void mouseButtonEvent(int button, bool down) {
    if (button < 1 || button > 3) return;
    if (down && !g.mouseDown[std::size_t(button)]) ++g.mouseHits[std::size_t(button)];
    g.mouseDown[std::size_t(button)] = down;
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
    Pad& pad = g.pads[std::size_t(index)];
    if (down && !pad.down[std::size_t(button)]) ++pad.hits[std::size_t(button)];
    pad.down[std::size_t(button)] = down;
}

void padReset() { g.pads.clear(); }

}  // namespace detail

bool keyDown(int vkCode) {
    freshen();
    return validKey(vkCode) && g.keyDown[std::size_t(vkCode)];
}

int keyHit(int vkCode) {
    freshen();
    if (!validKey(vkCode)) return 0;
    return std::exchange(g.keyHits[std::size_t(vkCode)], 0);
}

void flushKeys() {
    pumpEvents();
    g.keyDown.fill(false);
    g.keyHits.fill(0);
    g.mouseDown.fill(false);
    g.mouseHits.fill(0);
}

bool mouseDown(int button) {
    freshen();
    return button >= 1 && button <= 3 && g.mouseDown[std::size_t(button)];
}

int mouseHit(int button) {
    freshen();
    if (button < 1 || button > 3) return 0;
    return std::exchange(g.mouseHits[std::size_t(button)], 0);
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
    return p && button >= 1 && button <= kButtons && p->down[std::size_t(button)];
}

int joyHit(int button, int pad) {
    padAt(pad);
    if (pad < 0 || std::size_t(pad) >= g.pads.size() || button < 1 || button > kButtons) return 0;
    return std::exchange(g.pads[std::size_t(pad)].hits[std::size_t(button)], 0);
}

}  // namespace plat

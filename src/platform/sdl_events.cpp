// Turns SDL's events into the input state: keys, mouse and game controllers, which may
// come and go while the game runs. Closing the window ends the game (end_requests.cpp).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/layers.h"
#include "platform/text_input.h"

namespace plat::detail {
namespace {

// One open controller: the SDL handle to close, the instance id by which later axis, button and
// removal events name it, and the four d-pad directions held, kept so each d-pad event can report
// both axes at once.
struct OpenPad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    bool up = false, down = false, left = false, right = false;
};
std::vector<OpenPad> g_pads;   // in the same order as the input state's pads
// True only while the game-controller subsystem is up; openSdlPads and closeSdlPads test it so the
// subsystem is started and quit at most once per opening.
bool g_controllersOn = false;

// Sticks rest a little off centre and rarely reach the last step of their range, so
// the inner 12% reads as 0 and the outer 10% as full deflection: exactly -1 or +1.
float normaliseAxis(Sint16 raw) {
    constexpr float kInner = 0.12f, kOuter = 0.90f;
    // Dividing by 32767 puts -32768 a hair below -1, so it is held at -1. Worked: raw 16384 gives
    // v 0.5 and m (0.5 - 0.12) / 0.78, about 0.49; raw 3000 gives v 0.09, inside the inner band,
    // so 0; raw 30000 gives v 0.92, past 0.90, so 1.
    const float v = std::max(-1.0f, float(raw) / 32767.0f);
    const float m = std::clamp((std::fabs(v) - kInner) / (kOuter - kInner), 0.0f, 1.0f);
    return v < 0 ? -m : m;
}

// Button numbers as the game counts them, from 1.
int buttonNumber(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return 1;
        case SDL_CONTROLLER_BUTTON_B: return 2;
        case SDL_CONTROLLER_BUTTON_X: return 3;
        case SDL_CONTROLLER_BUTTON_Y: return 4;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 5;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 6;
        case SDL_CONTROLLER_BUTTON_BACK: return 7;
        case SDL_CONTROLLER_BUTTON_START: return 8;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 9;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 10;
        case SDL_CONTROLLER_BUTTON_GUIDE: return 11;
        // Any button not listed gives 0; d-pad buttons never come here, as pumpSdlEvents sends
        // them to dpadEvent.
        default: return 0;
    }
}
// The triggers count as buttons too, numbered after the eleven above.
constexpr int kLeftTrigger = 12, kRightTrigger = 13;

// The position of an open pad in g_pads, and so in the input state's pads, or -1 for an id not
// open, whose events are then dropped.
int padIndex(SDL_JoystickID id) {
    for (std::size_t i = 0; i < g_pads.size(); ++i)
        if (g_pads[i].id == id) return int(i);
    return -1;
}

void openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device already open is skipped, so a pad opened by openSdlPads and then announced again by
    // an added event gets one slot, not two.
    if (padIndex(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    // The added event names a device index, but later events name the instance id, so the id is
    // read from the opened joystick; new pads go on the end, so no open pad's index moves.
    g_pads.push_back(OpenPad{c, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))});
    padConnect();
}

void closeController(SDL_JoystickID id) {
    const int i = padIndex(id);
    if (i < 0) return;
    SDL_GameControllerClose(g_pads[std::size_t(i)].controller);
    // Erasing before padDisconnect(i) keeps g_pads and the input state's pads in step: both drop
    // slot i and the pads after it move down one.
    g_pads.erase(g_pads.begin() + i);
    padDisconnect(i);
}

void dpadEvent(int index, Uint8 button, bool down) {
    OpenPad& p = g_pads[std::size_t(index)];
    if (button == SDL_CONTROLLER_BUTTON_DPAD_UP) p.up = down;
    else if (button == SDL_CONTROLLER_BUTTON_DPAD_DOWN) p.down = down;
    else if (button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) p.left = down;
    else if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) p.right = down;
    // Opposite directions cancel: right alone gives x 1, left and right together give 0, up alone
    // gives y -1.
    padDpad(index, int(p.right) - int(p.left), int(p.down) - int(p.up));
}

int mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 3;
        // Any other mouse button gives 0.
        default: return 0;
    }
}

}  // namespace

void openSdlPads() {
    // A second call does nothing while the subsystem is up; if its init fails, no pad is opened.
    if (g_controllersOn) return;
    g_controllersOn = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!g_controllersOn) return;
    // Pads present at start are opened now, so the game's count at start-up sees them.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
}

void pumpSdlEvents() {
    SDL_Event e;
    // Drains every queued event on each call, so the input state is current when the call returns.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: endAtOnce(0);
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) endAtOnce(0);
                // Keys held when the window loses focus may be released elsewhere, so all are let
                // go here.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAllKeys();
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is ignored, so a held key counts as one press.
                if (!e.key.repeat) keyEvent(vkFromScancode(e.key.keysym.scancode), true);
                break;
            case SDL_KEYUP: keyEvent(vkFromScancode(e.key.keysym.scancode), false); break;
            case SDL_TEXTINPUT: textEvent(e.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The pointer moves first so the press or release lands at the event's own
                // position.
                mouseMoveWindow(float(e.button.x), float(e.button.y));
                mouseButtonEvent(mouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEMOTION: mouseMoveWindow(float(e.motion.x), float(e.motion.y)); break;
            case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: closeController(e.cdevice.which); break;
            case SDL_CONTROLLERAXISMOTION: {
                const int i = padIndex(e.caxis.which);
                if (i < 0) break;
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padAxis(i, 0, normaliseAxis(e.caxis.value));
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) padAxis(i, 1, normaliseAxis(e.caxis.value));
                // Only the left stick and the triggers are read; a trigger counts as pressed past
                // half its range (16384 of 32767) and as released at or below it.
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) padButton(i, kLeftTrigger, e.caxis.value > 16384);
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) padButton(i, kRightTrigger, e.caxis.value > 16384);
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                const int i = padIndex(e.cbutton.which);
                if (i < 0) break;
                const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
                // SDL numbers the four d-pad buttons one after another from up to right, so this
                // range holds exactly them.
                if (e.cbutton.button >= SDL_CONTROLLER_BUTTON_DPAD_UP && e.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                    dpadEvent(i, e.cbutton.button, down);
                else
                    padButton(i, buttonNumber(e.cbutton.button), down);
                break;
            }
            default: break;
        }
    }
}

void closeSdlPads() {
    // Every controller is closed, the subsystem is quit only if it was started, and the flag is
    // cleared so openSdlPads can start it again.
    for (OpenPad& p : g_pads) SDL_GameControllerClose(p.controller);
    g_pads.clear();
    if (g_controllersOn) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_controllersOn = false;
}

}  // namespace plat::detail

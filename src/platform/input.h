// Polled input. Keys are named by virtual-key codes 0..255 (the Windows numbering, with
// 226 for backslash, 160..165 left/right Shift, Ctrl, Alt, 91/92 left/right Super);
// no key has code 0, and any code outside 0..255 is simply never down.
#pragma once

namespace plat {

namespace vk {
constexpr int Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int PrintScreen = 44, Insert = 45, Delete = 46;
constexpr int Digit0 = 48, A = 65, Z = 90, LSuper = 91, RSuper = 92;
constexpr int Keypad0 = 96, F1 = 112, F12 = 123;
constexpr int LShift = 160, RShift = 161, LCtrl = 162, RCtrl = 163, LAlt = 164, RAlt = 165;
constexpr int Backslash = 226;
}  // namespace vk

// Queries take in pending events themselves (at most once a millisecond). In a window, a
// press let go before any frame read it (a quick tap, a late frame) reads as down through
// the next frame, keys, mouse and pad buttons alike.
bool keyDown(int vkCode);
// Presses since this key was last asked about; asking clears the count.
int keyHit(int vkCode);
// Discards every held state and every pending hit (keys and mouse).
void flushKeys();

// Mouse buttons 1 (left), 2 (right), 3 (middle); position in canvas coordinates.
bool mouseDown(int button);
int mouseHit(int button);
float mouseX();
float mouseY();

// Gamepads through the game-controller mapping, hot-plugged. Axes are normalised so that
// full deflection reads exactly -1 or +1; the D-pad reads as the two axes.
// Buttons are numbered from 1 (A, B, X, Y, LB, RB, Back, Start, ...).
int joyCount();
float joyX(int pad = 0);
float joyY(int pad = 0);
bool joyDown(int button, int pad = 0);
int joyHit(int button, int pad = 0);

}  // namespace plat

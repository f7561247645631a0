// The keyboard as the screens see it: old PC scan codes (1 Escape, 28 Return, 200 Up,
// ...), turned into the input layer's key codes by VKEY; the names the key-redefinition
// screen shows; the gamepad's two directions; and one-edit-per-call text entry.
#pragma once

#include <array>
#include <string>

constexpr int kOldScanCodes = 238;   // VKEY covers old scan codes 0..237
constexpr int kKeyNames = 256;       // Key covers 0..255

// Old scan code -> key code; 0 for a code with no key. Fixed data.
extern const std::array<int, kOldScanCodes> VKEY;
// Old scan code -> display name, "?" for keys without one.
extern const std::array<std::string, kKeyNames> Key;

// 1 while the key for the old scan code is held, else 0. Any code outside the table
// (negative, or 238 and above, as the redefinition scan asks) is never down.
int VKeyDown(int code);
// Key[code] for any code: "?" outside 0..255 (a corrupt controls file).
const std::string& KeyName(int code);

// The first gamepad's axes as -1, 0 or 1: only full deflection counts. 0 while no pad is
// plugged in.
int joyxdir();
int joyydir();

// t after at most one edit: a hit of Backspace takes the last character off; otherwise
// the next letter (A..Z, a..z) or blank typed is added. Digits and every other
// character typed are dropped. Letters come as the keyboard typed them, in their order.
std::string Wordprocess(const std::string& t);
// Throws away the pending Backspace hit and everything typed but not yet taken, so keys
// pressed while no name is being edited are not typed into one later.
void DiscardTyping();

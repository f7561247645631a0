// Typed text: the characters the keyboard produced since the last call, in Latin-1,
// as the window system composed them (shifted letters, accents, dead keys). Keys that
// type nothing (Backspace, cursor keys) are read through the key hits instead.
#pragma once

#include <string>

namespace plat {

// Takes and clears what was typed; characters outside Latin-1 and control characters
// are left out.
std::string takeTypedText();

namespace detail {
// A text event in UTF-8, from the window system.
void textEvent(const char* utf8);
// A key going down in a headless run, which has no window system to compose text: a
// letter, digit or Space types itself, a letter in upper case while Shift is held.
void typedKey(int vkCode);
}  // namespace detail

}  // namespace plat

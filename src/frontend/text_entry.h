// Typing a name: what the keyboard typed (Latin-1) is appended, Backspace and Delete
// take the last character off. One call per frame takes everything typed since the last.
#pragma once

#include <string>

// `name` after this frame's typing, no longer than `cap` characters.
std::string EditName(const std::string& name, int cap);
// Throws away what was typed and the pending Backspace and Delete hits, so keys pressed
// while no name is being edited are not typed into one later.
void DiscardTyping();

// The career menu (screen 15): the three career slots, each empty or holding a career
// wrestler at his round, with the focused slot's profile card. Return opens the
// tournament for a slot in use and the wrestler selection for an empty one; N on an
// empty slot creates a new wrestler in the editor instead; Backspace erases a slot in
// memory (the browser's save makes it stick). A slot that data.dat holds as the game
// could not read it plays as empty and says so, until a new career or an erase replaces it.
#pragma once

#include <string>

#include "career/career_keys.h"

struct CareerMenuScreen {
    RepeatCounter repeat;
    bool createNew = false;   // the slot's wrestler is to be made in the editor

    void open();
    void tick(const CareerKeys& keys);
    void leave() const;
    void draw() const;
};

// "1. EMPTY", "2. Name (Round 7)", or "3. CANNOT BE READ".
std::string CareerSlotLine(int s);
// A new wrestler can be made only while the roster has room for one more.
bool RosterHasRoom();

void CareerMenu();

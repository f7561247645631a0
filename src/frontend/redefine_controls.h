// The key and pad redefinition pages (screens 10 and 11): the six fighting commands,
// each bound to a key or a pad button, a row that puts the defaults back and one that
// saves all twelve bindings. A capture waits for the new key or button frame by frame;
// Esc cancels it and the quit request still reaches the exit screen.
#pragma once

#include "frontend/menu_kit.h"

constexpr int kCommandRows = 6;
constexpr int kRowDefaults = 7;
constexpr int kRowSaveControls = 8;

struct RedefinePage {
    bool pad = false;   // the gamepad page
    int focus = 1;
    int capturing = 0;  // the command row waiting for its new key or button, 0 none
    RepeatCounter repeat;
    // After a capture Esc and Return count again only once they have been let go, so the
    // Esc that cancelled it does not leave the page as well.
    bool leaveKeysReleased = true;

    void open(bool padPage);
    void tick(const MenuKeys& keys);
    void leave() const;
    void draw() const;

private:
    void capture(const MenuKeys& keys);
};

// Screens 10 and 11: the keys and the gamepad redefined.
void RedefineKeys();
void RedefinePad();

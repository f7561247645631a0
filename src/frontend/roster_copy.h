// The copy screen (screen 14): the source and target wrestlers side by side and five
// choices of what to copy from one onto the other; the target's file is written.
#pragma once

#include "frontend/menu_kit.h"

constexpr int kCopyChoices = 5;
constexpr int kCopyCancel = 5;

struct CopyMenu {
    int focus = 1;   // choice 1..5, "Copy everything" on entry
    RepeatCounter repeat;
    // The confirm keys count only once they have been seen up on this screen: the Space
    // that pasted on the grid may still be held, and must not choose "Copy everything".
    bool confirmReleased = false;

    void open();
    void tick(const MenuKeys& keys);
    // Copies the chosen groups onto the target and writes its file; Esc and "Cancel"
    // write nothing.
    void leave() const;
    void draw() const;
};

// Screen 14, copying a wrestler.
void CreateCopy();

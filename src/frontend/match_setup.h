// The match set-up (screen 6): a list of eleven match types, each writing its preset
// into the match settings on every tick, with a preview picture of the focused type.
#pragma once

#include "frontend/menu_kit.h"

struct MatchSetupMenu {
    int focus = 0;   // list row 0..10, "One on One" on every visit
    RepeatCounter repeat;

    void open();
    void tick(const MenuKeys& keys);
    void leave() const;
    void draw() const;
};

// Screen 6, the match set-up.
void MatchSetup();
// Keeps the chosen match preset within the list (start-up runs it too); returns 0.
int GetMatch();

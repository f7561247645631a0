// The options screen (screen 8): display mode, computer level, damage, life meters and
// big heads, the ways to the key and pad redefinition and to the tutorial movie. The
// settings are written when the screen goes back to the title menu; a changed display
// mode is written and put into effect on every way out.
#pragma once

#include "frontend/menu_kit.h"

enum OptionsRow {
    kOptMode = 1,
    kOptLevel = 2,
    kOptDamage = 3,
    kOptMeters = 4,
    kOptBigHeads = 5,
    kOptKeys = 6,
    kOptPad = 7,
    kOptTutorial = 8,
    kOptSave = 9,
};
constexpr int kOptionsRows = 9;

struct OptionsMenu {
    int focus = kOptMode;
    int mode = 0;               // the display mode chosen, put into effect on leaving
    bool fullScreens = false;   // whether the display offers the full-screen modes
    RepeatCounter repeat;

    void open();
    void tick(const MenuKeys& keys);
    void leave() const;
    void draw() const;

    // The next display mode on offer after `from`, one step in `step`'s direction: the
    // offered ones come round, and a mode below them steps to the highest.
    int stepMode(int from, int step) const;
    int highestMode() const;   // the full screen when the display offers it, else the window
};

// Screen 8, the options.
void Options();

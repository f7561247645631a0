// The team set-up (screen 13): the match's wrestlers split into two sides, moved across
// with Left and Right; neither side can be left empty. In a tag match each side may
// field at most five.
#pragma once

#include "frontend/menu_kit.h"

constexpr int kMaxTagSide = 5;

struct TeamSetupMenu {
    int focus = 1;   // a wrestler slot 1..no_wrestlers
    int tagControlOnEntry = 1;
    RepeatCounter repeat;

    void open();
    void tick(const MenuKeys& keys);
    void leave() const;
    void draw() const;
};

// The opening split: the first half of the wrestler slots on side 1, the rest on side 2
// (so an odd count gives side 2 one more), every other play slot on none.
void OpenSides();
// Side sizes and each side's highest wrestler slot, from pTeam.
void CountSides();

// Screen 13, the teams.
void TeamSetup();

// The wrestler and referee selection (screens 9 and 12): the roster as a grid of heads
// with a profile card of the focused character. Return on a head cycles it through not
// picked, computer, keyboard and gamepad; every picked character takes one play slot of
// the page. In the career the page picks the career wrestler alone.
#pragma once

#include "frontend/menu_kit.h"

constexpr int kNotPicked = -1;   // pick states 0, 1, 2 are the control methods

struct SelectionPage {
    int kind = 0;              // 0 wrestlers, 1 referees
    int first = 1, last = 0;   // the play slots the page fills
    int focus = 1;             // 0 "PROCEED", else a grid cell 1..no_slots
    int picks = 0;             // characters picked, as counted at the end of the last tick
    RepeatCounter repeat;

    // Everything on entry after the roster has been read again.
    void open(int pageKind);
    void tick(const MenuKeys& keys);
    void leave() const;
    void draw() const;

    int size() const { return last - first + 1; }
    bool full() const { return picks == size(); }
    bool onCell() const;

private:
    void cyclePick(int character);
    void jumpToRandomCell();
};

// Screens 9 and 12: choosing the wrestlers (0) or the referees (1).
void WrestlerSetup(int referees);

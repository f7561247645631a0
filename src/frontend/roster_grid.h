// The editor's roster grid (screen 2): every roster entry as a small portrait, one more
// cell to create a wrestler, the focused wrestler's card. Return opens the profile page,
// Space on two cells opens the copy screen, Esc goes back to the title menu.
#pragma once

#include "frontend/menu_kit.h"
#include "state/selection_grid.h"

struct RosterGrid {
    int focus = 1;   // cell 1..no_slots; the last is the "New" (or "Full") cell
    RepeatCounter repeat;

    // Reads the roster again, so the grid shows what is stored.
    void open();
    void tick(const MenuKeys& keys);
    void leave() const;
    void draw(bool showFileName) const;

    bool onWrestler() const { return focus < no_slots; }
};

// Screen 2, the roster editor's grid.
void CreateMenu();

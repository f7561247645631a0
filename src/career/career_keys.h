// The keys the career screens read in a tick: the menus' own, and the career's extras.
#pragma once

#include "frontend/menu_kit.h"

struct CareerKeys {
    MenuKeys menu;
    bool erase = false;         // Backspace, or the Delete key the menu's help line names
    bool restart = false;       // Backspace alone: the browser's restart is not a key to hit by chance
    bool expert = false;        // E: expert mode on the tournament browser
    bool newWrestler = false;   // N: a new wrestler for an empty slot
    bool operator==(const CareerKeys&) const = default;
};
CareerKeys ReadCareerKeys();
// What was held at both of two reads of the keys (the menus' frame loop asks).
CareerKeys HeldThrough(const CareerKeys& before, const CareerKeys& now);

// Figures made of the game's own body-part strips, placed in a match for the tests that
// keep pictures of the arena to be looked at.
#pragma once

#include <string>

#include "support/test_support.h"

namespace testing_support {

// For as long as it lives: the game's data folder the build's, its user folder a fresh
// temporary one, and the folder the pictures are kept in (test-shots/ in the build tree).
class LookFolders {
public:
    LookFolders();
    ~LookFolders();
    LookFolders(const LookFolders&) = delete;
    LookFolders& operator=(const LookFolders&) = delete;
    const std::string shots;

private:
    TempFolder user_;
    const std::string savedData_, savedSupport_;
};

struct Figure {
    int head, body, legs;
    float x, y;
    int dir, frame, job;
    const char* name;
};

// Slot s as figure f: its strips loaded, at (x, y) on layer y, full health and half heat,
// its own team, taking part in the match; no_plays grows to s.
void PlaceFigure(int s, const Figure& f);

// A running one-on-one match with nobody in it yet: the slot, team, match-state and
// explosion arrays cleared, no items or weapons, meters for the wrestlers, an average
// crowd at the start of its animation, the first ring and ropes; no cage, blood, big heads
// or gas.
void FreshLookMatch();

// What the match draws, loaded once for a headless platform already started: the fonts,
// the menu and effect pictures, the item, weapon and style tables and the frame table.
void LoadArenaLook();

}  // namespace testing_support

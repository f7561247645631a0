// The profile page (screen 3): one roster entry's name, ring attire, attributes and
// relations, edited on working copies that reach the roster only when the page proceeds
// to the style page or saves. In the career the attributes only rise, by at most ten
// points a visit.
#pragma once

#include "frontend/menu_kit.h"

// Focus numbers of the rows; the numbers between them have no row.
enum ProfileRow {
    kRowName = 1,
    kRowHead = 2,
    kRowBody = 3,
    kRowLegs = 4,
    kRowStamina = 12,
    kRowPower = 13,
    kRowTechnique = 14,
    kRowSpeed = 15,
    kRowFriend = 16,
    kRowEnemy = 17,
    kRowManager = 18,
    kRowProceed = 20,
    kRowSave = 21,
};

constexpr int kNameShown = 15;      // the longest name the page and the cards show
constexpr int kCareerPoints = 10;   // attribute points of one visit in the career

struct ProfilePage {
    int focus = kRowName;
    RepeatCounter repeat;

    void open();
    void tick(const MenuKeys& keys);
    // Once per frame: one edit of the name while the name row has the focus; what was
    // typed on the other rows is thrown away.
    void typeName();
    // False when the save did not land: the page stays open, its edits as they were, and
    // shows why.
    bool leave() const;
    // Draws the frame. Up and Down move the focus one number a tick; the drawing moves it
    // on from the numbers without a row, above the attributes once the appearance rows
    // are drawn and below them once the attributes are.
    void draw();

    // The last row the focus reaches: "SAVE CHANGES & EXIT" only for an entry whose style
    // was saved before.
    int lastRow() const;

private:
    void settleAbove();
    void settleBelow();
    void left();
    void right(bool mouseHeld);   // the left button held too: the hidden popularity raise
    void random();
    void keepInRange();
};

// Where the profile page's Esc and save lead: the grid, or in the career the
// tournament browser the career came from.
int ProfileExitScreen();

// Screen 3, a wrestler's profile.
void CreateProfile();

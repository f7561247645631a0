// The style and move-set page (screen 4): the fighting style, reactions, taunts and move
// set of the entry being edited, with two preview figures that pose each style row and
// perform each move through the match's own animation step.
#pragma once

#include <memory>

#include "frontend/menu_kit.h"
#include "frontend/preview_arena.h"

struct StylePage {
    int focus = 1;       // row 1..46
    int poseTim = 0;     // 0..50: the first frame of a pose pair shows up to 25
    int talkingFace = 0;
    RepeatCounter repeat;
    std::unique_ptr<PreviewArena> arena;
    plat::Image head = 0, body = 0, legs = 0;   // the character's own strips, for both figures

    // Loads the strips, clears an arena of the page's own and fills the working copies
    // (at random for an entry that never had a style).
    void open();
    void tick(const MenuKeys& keys);
    // Frees the strips and puts the last match's arena back.
    void close();
    // False when the save did not land: the page stays open, its edits as they were, and
    // shows why.
    bool leave();
    void draw() const;

    bool onMoveRow() const { return focus >= 24 && focus <= 45; }

private:
    void stepFocus(int step);
    void keepInRange();
    void preview();
};

// True when the move id has a script in one of the three move routines: the preview
// shows a move only once it can be performed.
bool MoveScripted(int id);

// Screen 4, a wrestler's style.
void CreateStyle();

// The entrance-theme preview: the edited wrestler's theme in place of the menu music.
// The theme wraps round into 0..no_themes and the pitch is held to 5000..24000 in the
// working copies; every sound plays at its own rate, so the pitch changes nothing heard.
// Returns 0. No screen calls it.
int PlayTheme();

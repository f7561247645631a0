// The title menu (screen 1): Tournament, Exhibition, Editor, Options, Quit; a hidden
// career reset on Left Ctrl + R; the logo shakes while mouse button 1 is held and the
// backdrop flashes colours while button 2 is.
#pragma once

#include <vector>

#include "frontend/folder_notice.h"
#include "frontend/menu_kit.h"

struct TitleEntry {
    const char* text;
    int y;
    int screen;   // where Return on it leads
    int game;     // the road it sets: 1 career, 0 exhibition or editor, -1 left alone
};
constexpr int kTitleEntries = 5;
extern const TitleEntry kTitleMenu[kTitleEntries + 1];   // entries 1..5

struct TitleMenu {
    int focus = 2;           // 1..5, "Exhibition" on every visit
    RepeatCounter repeat;
    int logoX = 0, logoY = 0;
    int jitter = 0;          // counts ticks of mouse button 1; the logo jumps at 2
    Shade clear = kBlack;
    bool resetHeld = false;  // the pair has acted and is still down: once let go, it can again
    // The start's notices this visit shows (folder_notice.h), each in turn for a while (a
    // long one a page a turn), and the ticks they have shown uncovered by a failed save's
    // notice.
    std::vector<NoticeTurn> notices;
    int noticeTicks = 0;

    void open();
    void tick(const MenuKeys& keys);
    void leave();
    void draw() const;
    // Which of the turns shows now.
    std::size_t noticeTurn() const;
};

// Left Ctrl + R: every career slot emptied, the titles back to their first holders,
// the completed flag cleared, and the progress file written at once.
void ResetCareer();

// Screen 1, the title menu.
void Titles();

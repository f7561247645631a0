// The notice of a save that did not land: the first menu screen that runs after it shows
// it over its foot, in the game's own words, until the player presses a key or leaves the
// screen; it is not shown again. A failure on a screen shows on that screen.
#pragma once

// Draws the notice when a failed save waits to be shown, and remembers that it was; a
// key pressed while it shows (not one still held from before) puts it away. The menus'
// frame loop calls it after each frame's drawing.
void DrawDueSaveNotice();

// The screen is left: a notice it showed has been seen.
void SaveNoticeScreenLeft();

// Whether the menu under the notice must not see the keys now: while the notice shows, and
// after a key put it away until every key is let go, so that the key that puts it away
// does not also act on the menu.
bool SaveNoticeTakesKeys();

// What the notice of a failed save says.
struct NoticeWords;
struct SaveFailure;
NoticeWords SaveNoticeWords(const SaveFailure& failure);

// A screen whose own rows fill its foot (the style page, whose SAVE & EXIT the notice
// reports on) has this frame's notice hang down from `top` instead.
void HangSaveNoticeFrom(int top);

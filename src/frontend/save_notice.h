// The notice of a save that did not land: the first menu screen that runs after it shows
// it over its foot, in the game's own words, for as long as the player stays there; it is
// not shown again once that screen is left. A failure on a screen shows on that screen.
#pragma once

// Draws the notice when a failed save waits to be shown, and remembers that it was.
// The menus' frame loop calls it after each frame's drawing.
void DrawDueSaveNotice();

// The screen is left: a notice it showed has been seen.
void SaveNoticeScreenLeft();

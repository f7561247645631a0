// The "How To Play" movie, played from the options screen.
#pragma once

// Plays the tutorial movie over the whole canvas and returns when it is over. Esc, a
// click and Super+Q skip it (the quit request is used up here; closing the window ends
// the game, as on every screen); nothing else about the game changes. When the movie cannot be played it says so on
// screen and returns, so the options being edited are not lost. Always returns 0.
int Reset_WDL();

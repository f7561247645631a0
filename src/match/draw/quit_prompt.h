// The quit prompt's box; the match loop reads the Y and N keys itself.
#pragma once

// Draws the box and its two lines over the match, around the ring centre (cam); leaves
// font2 current and the pen white.
void ShowQuit();

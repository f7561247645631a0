// The rules of the current match as a list of sentences, drawn over the match (and over
// the versus screen) while F1 is held.
#pragma once

// Draws the panel centred on the ring centre (cam) of the match canvas; leaves font1
// current and the pen white.
void ShowRules();
// The same panel centred on the point (x, y) of whatever canvas is set (the versus
// screen centres it on the menus' canvas).
void ShowRulesAt(int x, int y);

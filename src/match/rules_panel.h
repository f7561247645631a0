// The rules of the current match as a list of sentences, drawn over the match (and over
// the versus screen) while F1 is held.
#pragma once

// Draws the panel centred on the ring centre (cam); leaves font1 current and the pen
// white.
void ShowRules();

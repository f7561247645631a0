// The versus screen shown while a match loads: the wrestlers' portraits facing each
// other, the versus mark, the World belt when that title is at stake, a flickering
// "Loading" line; and the repair of character numbers that name no roster entry.
#pragma once

// Repairs pChar of slots 1..no_plays: a number past the roster wraps round (to 0 with
// an empty roster), and character 0, the career final's opponent, stays only in the
// final and never in the final's referee slot 3.
void SafeWrestle();

// Draws one frame of the versus screen on the menus' canvas; does not clear or show it.
void Loading();

// Where wrestler slot v's portrait goes (the layout depends on the count and the teams).
struct PortraitPlace {
    int x, y;
};
PortraitPlace VersusPlace(int v);

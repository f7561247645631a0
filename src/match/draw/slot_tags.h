// The word over a participant's meters: its injury, special mode, win, elimination, its
// place in a tag match, its lead, its name during its entrance, or a warning.
#pragma once

#include <string>

struct SlotTag {
    std::string text;       // empty: nothing to show
    int r = 0, g = 0, b = 0;
    bool specialView = false;   // the slot is in special mode: the view closes in
};

// The tag of slot i this frame. The rules are tried in a fixed order and the last that
// holds wins; flickering colours come from the drawing's own random stream.
SlotTag ChooseTag(int i);

// The words of slot i's tag this frame, as ChooseTag would give them, without drawing
// its colours: for a frame that is not drawn.
std::string TagText(int i);

// Whether slot i's tag this frame closes the view in (as ChooseTag would say), without
// drawing its colours.
bool TagClosesViewIn(int i);

// The longest name shown during an entrance.
constexpr std::size_t kTagNameLength = 15;

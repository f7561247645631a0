// The dark plate that lets an outlined line read over a busy arena: the head-up display's
// running lines, the tags over the men and the pause text.
#pragma once

#include <string>

#include "match/draw/label_layout.h"

// Room a plate keeps round the words on it.
struct PlateMargin {
    int across, rows;
};
// How dark a plate is: the arena shows through it, dimmed, and the words read over it.
constexpr float kPlateAlpha = 0.6f;

// The box of t in the current font centred on (x, y), its outline and the margin round it.
LabelBox PlateBox(const std::string& t, int x, int y, PlateMargin margin);
// A dark plate over that box, under the words to come.
void Plate(const LabelBox& box, float alpha = kPlateAlpha);

// Outlined text: every head-up line, tag and result of a match, and some menu lines; and
// the dark plate that lets such a line read over a busy arena.
#pragma once

#include <string>

#include "match/draw/label_layout.h"

// Draws t in the current font centred on (x, y): four copies one pixel left, right, down
// and up in (r1, g1, b1), then t itself in (r2, g2, b2). The font is left as it was; the
// pen stays (r2, g2, b2), so a later plain `text` draws in the body colour.
void Outline(const std::string& t, int x, int y, int r1, int g1, int b1, int r2, int g2, int b2);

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

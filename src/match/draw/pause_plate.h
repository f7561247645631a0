// The pause text on its plate over the middle of the ring, where the labels over the men
// stand as often as not.
#pragma once

#include "match/draw/label_layout.h"

// Where the plate stands this frame, round the ring centre the view shows.
LabelBox PausePlateBox();

// Draws the plate and its lines; leaves font1 current.
void DrawPausePlate();

// What hangs over a participant in the arena: its team marker, health and heat bars, its
// name and, over the name, its tag; and its falls under its feet.
#pragma once

#include <string>
#include <vector>

#include "match/draw/label_layout.h"

// Whether slot i shows meters at all under the meters option (all, wrestlers only, none).
bool ShowsMeters(int i);
// Whether slot i's layer lets its meters be drawn (the layer behind it within 0..600).
bool MetersOnCanvasLayers(int i);

// Draws the meters of every slot that shows them, over the whole arena so that no body
// hides them, and rebuilds their pTag. Each hangs over its wrestler, wholly within the
// view across; meters that would cover others' meters or face or lifted body, or a line
// of the head-up display, are moved (LayOutLabels), the earlier slot keeping its place.
// Those of a man below the view's foot are not drawn.
void DrawAllMeters();

// Where the meters of each slot that draws them are drawn this frame, in slot order,
// the whole of each. Rebuilds their pTag as drawing does.
struct PlacedMeters {
    int slot;
    LabelBox box;
    std::vector<std::string> texts;   // top to bottom: the tag, if any, and the name
};
std::vector<PlacedMeters> LayOutMeters();

// What of slots 1..no_plays no label may cover: every face but by its own slot's label
// (owner: the slot), and any body held up in the air (owner -1, nobody's).
std::vector<LabelRequest> FiguresInView();

// Whether any participant showing its meters is in special mode, which closes the view in.
bool SpecialViewWanted();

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
// hides them, and rebuilds their pTag. Each hangs over its wrestler's head (or over his
// body held up in the air), wholly within the view across; meters that would cover
// others' meters or face or lifted body, or a line of the head-up display, are moved
// (LayOutLabels), the earlier slot keeping its place, each keeping the place it had in
// the frame before while it may and gliding to a new one. Those of a man whose head is
// out of the view are not drawn, nor any that would stand on the result panel.
void DrawAllMeters();

// The labels start afresh at their own places (a new match, a view put back at once).
void ForgetLabelPlaces();

// A frame meant to be seen but left undrawn (a run that draws only its screenshots) moves
// the labels on as DrawAllMeters would, drawing nothing: where each stands, how far it has
// glided and how long it has kept its size carry over frame by frame, so the frame drawn
// after undrawn ones shows the labels a run drawn throughout shows. It reads only the
// match and the camera, and takes nothing of the drawing's random numbers.
void StepLabels();

// Where the meters of each slot that draws them are drawn this frame, in slot order,
// the whole of each (the bars alone of one shrunk to them). Rebuilds their pTag as
// drawing does, and leaves what the labels remember of the frame before alone.
struct PlacedMeters {
    int slot;
    LabelBox box;
    std::vector<std::string> texts;   // top to bottom: the tag, if any, and the name; none when shrunk
};
std::vector<PlacedMeters> LayOutMeters();
// Where the last drawn frame put them: what a watcher saw.
const std::vector<PlacedMeters>& MetersDrawn();

// What of slots 1..no_plays no label may cover: every face but by its own slot's label
// (owner: the slot), and any body held up in the air (owner -1, nobody's).
std::vector<LabelRequest> FiguresInView();

// Whether any participant showing its meters is in special mode, which closes the view in.
bool SpecialViewWanted();

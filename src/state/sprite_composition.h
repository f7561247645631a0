// Composing a figure from its frame: the head, body and legs cells, their points and
// layers, from the frame table, with the head rules (talking, heel faces, blood).
#pragma once

// The match's composition of slot s, every tick after its animation step: pX = cam + wX,
// then the parts of frame pFrame placed around (pX, pY) on layer pZ, mirrored when the
// slot faces -x. On a talking frame the slot's talking face is redrawn now and then and
// written into the shared frame table just before the lookup, so two slots on the same
// frame each show their own face. A heel's faces 0..2 become 3..5; a bleeding slot's
// face moves to its bloodied twin, 26 cells on.
void ComposeSprite(int s, float cam);

// The style page's edited figure: as the match, around the position point pX, pY the
// page has set, with the page's own talking face and heel setting, never bloodied.
void ComposePreviewSprite(int s, int& talkingFace, int heel);

// The style page's second figure: only the parts of the frame, with whatever face the
// frame table holds at that moment.
void ComposePreviewPartner(int s);

// One part of a composed figure: its strip cell, the centre it is drawn on and its layer.
struct PlacedPart {
    int cell;
    float x, y;
    int layer;
};
struct PlacedFigure {
    PlacedPart head, body, legs;
};
// The parts of frame n around the point (x, y) on layer z, mirrored for a figure facing
// -x (dir 1): the frame table's places, without the head rules. A frame outside the
// table places as frame 0.
PlacedFigure PlaceFrame(int n, float x, float y, int z, int dir);

// How much the head cell moves for a heel (faces 0..2 only) and for blood.
constexpr int kHeelFaceShift = 3;
constexpr int kLastHeelShiftedFace = 2;
constexpr int kBloodFaceShift = 26;

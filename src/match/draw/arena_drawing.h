// The arena, drawn back to front once per drawn frame (also while the match is paused):
// the floor, then a painter's pass over the drawing layers 0 to 600 (a layer is the whole
// part of a depth, larger is nearer), drawing at each layer, in this order, the
// participants' parts (and the hand of a man tapping out), the items, the scenery of the
// layer, the weapons on the floor (layer 168), the gas cloud (580), the explosions and
// the blood; then, over it all, the participants' meters and tags.
#pragma once

// The match's canvas, and the smaller one of the special view (drawn larger).
constexpr int kArenaCanvasWidth = 650, kArenaCanvasHeight = 410;
constexpr int kSpecialCanvasWidth = 620, kSpecialCanvasHeight = 380;

// One frame of the arena, seen from the camera (cam across, camY down). Changes nothing
// of the match but the slots' tags, the crowd's animation (sx, nx) and, when a slot in
// special mode shows its meters, the view (SpecialView, before anything is drawn); a
// frame with nobody in special mode any more goes back to the normal view, keeping the
// camera's pan.
void DrawArena();

// The normal match view: canvas 650 by 410 with the ring centre at rest at wide(271);
// the camera comes back to rest at once, or keeps its pan.
void NormalView(bool atOnce = true);
// The closer view of the special mode: canvas 620 by 380 with the ring centre at rest at
// wide(266); a camera panning after a wrestler keeps its pan. It leaves camfoc alone:
// the drawing never changes what the ticks read.
void SpecialView();

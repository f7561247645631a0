// The match's camera. It rests with the ring in the middle of the view and follows the
// player's own wrestler (or, with nobody at the controls, the first wrestler out on the
// floor) when he leaves the ring, sideways and down to the front floor or out onto a tag
// team's apron, and comes back to the ring when he climbs in again. By his own corner of
// a tag match it pans far enough to show the partner waiting on the apron there too. It
// is drawing state only: the ticks never read it, so a match runs the same tick for tick
// whichever way the camera looks and whether it is drawn at all.
#pragma once

extern float camHome;        // screen x of the ring centre while the camera rests
extern int camViewHeight;    // canvas rows of the view the camera keeps the focus in

// The slot the camera follows, 0 for nobody: camfoc when a player controls it, else the
// first slot a player controls, else the first wrestler out of the ring after his
// entrance.
int CameraFocus();

// One drawn frame's camera move, over the ticks that have run since the last frame
// (none while paused): eases cam and camY towards keeping the focus in view, within the
// floor picture, or back to the ring.
void MoveCamera(int ticks);

// Where the camera rests: the ring centre's screen x and the height of the view. The
// normal view comes back at once; the special view keeps the pan it has.
void RestCamera(float ringCentreX, int viewHeight, bool atOnce);

// The x on which the match's texts and panels centre: the middle of the view, where the
// ring centre is while the camera rests, wherever it has panned to.
int ViewCentreX();

// Puts the camera at (x, row) at once. The slots' screen positions were composed in the
// ticks against the old cam: they move with it, so the frame draws them in their places.
void PlaceCamera(float x, float row);

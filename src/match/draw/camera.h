// The match's camera. It rests with the ring in the middle of the view and follows the
// player's own wrestler when he leaves the ring, sideways and down to the front floor or
// out onto a tag team's apron, and comes back to the ring when he climbs in again. By
// his own corner of a tag match it pans far enough to show the partner waiting on the
// apron there too. With no player's wrestler to follow (nobody at the controls, or the
// player's man eliminated) it follows the action: it looks where it shows the most of
// the men still in the match, the two of the last blow or hold counting for more, moving
// from the ring at rest no more than that takes; and it holds what it chose, leaving it
// only for a view that shows clearly more of the fight (more clearly still just after a
// move), so that it does not swing to and fro as men step in and out of the ring or one
// blow follows another. It is drawing state only: the ticks
// never read it, so a match runs the same tick for tick whichever way the camera looks
// and whether it is drawn at all.
#pragma once

extern float camHome;        // screen x of the ring centre while the camera rests
extern int camViewHeight;    // canvas rows of the view the camera keeps the focus in
// The two men of the last blow or hold the camera saw (striker or holder first), 0 for
// none: the action it follows when there is no player's wrestler to follow.
extern int camActionBy, camActionOn;
// Match ticks run since the camera last moved: those of frames left undrawn, which it
// catches up on in the next drawn frame (a screenshot of an undrawn run).
extern int camTicksBehind;

// The slot the camera follows, 0 for nobody: camfoc when a player controls it, else the
// first slot a player controls; either only while that wrestler is still in the match.
int CameraFocus();

// Where the camera heads this frame: cam across, camY down. It moves the least it must
// from the ring at rest, within the floor picture.
struct CameraAim {
    float x, row;
};
CameraAim AimCamera();

// One drawn frame's camera move, over the ticks the match has run since the last drawn
// frame (none while paused): eases cam and camY towards the aim. The action it follows
// is looked for anew first.
void MoveCamera(int ticks);

// Where the camera rests: the ring centre's screen x and the height of the view. The
// camera comes back at once, forgetting the action and the ticks behind, or keeps the
// pan it has.
void RestCamera(float ringCentreX, int viewHeight, bool atOnce);

// The x on which the match's texts and panels centre: the middle of the view, where the
// ring centre is while the camera rests, wherever it has panned to.
int ViewCentreX();

// The canvas columns the window shows of the match's view: the view's own width
// (twice the centre) less what a window of another shape cuts off at its sides (the
// special view's taller canvas in a 4:3 window). Labels and markers keep inside them.
struct ViewColumns {
    int left, right;   // from left up to (not including) right
};
ViewColumns VisibleColumns();

// Puts the camera at (x, row) at once. The slots' screen positions were composed in the
// ticks against the old cam: they move with it, so the frame draws them in their places.
void PlaceCamera(float x, float row);

// The tapping hand of a held man who has tapped out: the hold's own frames have no hand
// for it, so the drawing adds one beside his head, slapping the mat (or the holder's arm
// when he is held upright), for as long as the hold goes on. It reads the match and
// changes nothing of it.
#pragma once

// The hand is raised for this many ticks of the hold, then slaps for as many.
constexpr int kTapHandTicksPerPose = 5;

// Draws the hands of slots 1..slots whose layer this is (the nearer of the two men's
// front parts, so that neither body hides the hand).
void DrawTapOutHands(int layer, int slots);

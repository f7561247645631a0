// The tag-team corners: each team's four apron positions around its corner post, the
// push that takes a partner out to one (or lets the legal man tag the partner waiting
// there), and the paths and poses of the four states that belong to each position.
// Team 1's corner is the front-left post, team 2's the back-right one. The match's
// corner rules and the animation step both read this one table.
#pragma once

#include <span>

#include "stepping/pose_rows.h"

struct ApronPosition {
    int team, position;   // 1..2, 1..4
    int firstAnim;        // going out; waiting, taking the tag and climbing in follow it
    // Where a wrestler inside the ring pushes to reach the position, bounds included, as
    // the walk has just moved him (he may stand a few pixels past the ropes).
    float left, right, top, bottom;
    int* pushOut;         // the control that pushes towards the position
    int* pushIn;          // the control that leads from the apron back into the ring
    // The waiting pose on the apron.
    float waitX, waitY;
    int waitLayer, waitFacing;
    bool restless;        // waits on his stand frame + 1 instead of breathing, calls with one arm out
    int callAttitude;     // the legal man's walk attitude when this partner calls for the tag
    // The paths out (ticks 1..45) and back in (0..55), places on the floor; a frame is a
    // frame number or the slot's own standing frame.
    pose::Row out[3];
    pose::Row in[4];
};

// Team 1's positions 1 to 4, then team 2's.
std::span<const ApronPosition> ApronPositions();

// The position's entry in tmPos1..tmPos4: the slot holding it, 0 when free.
int& ApronHolder(const ApronPosition& p);

// The position whose state family holds animation anim, or nullptr.
const ApronPosition* ApronPositionOf(int anim);

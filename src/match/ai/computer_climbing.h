// The computer's wrestlers go up a corner post now and then, when the man they are after
// lies down: they leave him, walk into the nearest corner and push at the post, as a
// player does. Once on top they turn towards him, and the perch's own roll picks the dive.
// One who goes up after a man sitting on a post (perched_man.h) pushes at that post.
#pragma once

// A step of the computer control, after its attacks (which it overrides while the
// wrestler heads for the post) and before the hysteresis.
void ComputerClimbing(int i);

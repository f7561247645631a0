// The directional throws' rope test: a throw made at a rope line, with the cage down,
// sends the victim through the ropes instead of onto the mat.
#pragma once

// Tries the rope rows of throw `move` for attacker a and victim v in the pose of this
// tick; on a pass both are handed on (attacker standing, victim dazed into a rope
// crossing, link cleared) and the result is true.
bool ThrowRopeExit(int move, int a, int v);

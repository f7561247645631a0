// Climbing a corner post. A wrestler inside the ring who walks into a corner and keeps
// pushing diagonally at the post (towards its side and towards the rope line it stands
// on: up and right at the back right post, down and left at the front left one) climbs
// it after a third of a second, the way pushing at the ropes crosses them. Only the push
// into the post counts, so walking along a rope into a corner, or standing in it, does
// not start a climb. The computer's wrestlers climb by the same push (computer_climbing).
#pragma once

// The push counter a climb needs: it starts when the counter is above this.
constexpr int kPostPushToClimb = 20;

// The corner stage of Climbing: raises the push counter of a slot pushing at a post
// and starts the climb of that post.
void CornerClimbs(int cyc);

// Where the computer walks a slot that means to climb the post nearest to (x, depth):
// first into the corner, clear of the side rope (pushing along it would take him out
// through the ropes), then on past the post, so that he keeps pushing at it.
struct PostAim {
    float x, depth;
};
PostAim PostAimFrom(float x, float depth);

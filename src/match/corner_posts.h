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

// A corner post: the climb up it, its side (1 right, -1 left) and its rope line.
struct CornerPost {
    int climb;
    float side;
    bool back;
};

// The post slot v sits on top of, or nullptr where he is not perched on one.
const CornerPost* PostPerchedOn(int v);

// Where the computer walks a slot that means to climb the post nearest to (x, depth) and
// fly from it: first into the corner, clear of the side rope (pushing along it would take
// him out through the ropes), then on past the post, so that he keeps pushing at it.
struct PostAim {
    float x, depth;
};
PostAim PostAimFrom(float x, float depth);
// Where he walks from (x, depth) in the ring to climb post p, wherever that stands, and
// knock off the man who sits on it: the same, but at a front post across to the ring's
// edge before he pushes down at it. Down the front rope line a push down is one at the
// ropes as well, and by team 1's corner at its apron positions too: pressing down and
// across from the corner spot, team 1's legal man crossed out to the floor before his
// push could climb his own corner's post, and the man on top sat on.
PostAim PostAimTo(const CornerPost& p, float x, float depth);
// The spot in post p's corner where those walks turn towards the post.
PostAim CornerSpotOf(const CornerPost& p);

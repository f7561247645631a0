// The tag-team corners from inside the ring: a partner who pushes against the ropes by
// a free apron position of his team goes out to wait there; the legal man who pushes by
// a position where a partner waits tags him in. A player's man reaches a position from
// along the rope in front of it, not only from its narrow zone.
#pragma once

// The last stage of Climbing(cyc), for a ready slot after its walking step.
void TagCorners(int cyc);

// The push counter a tag or a going-out needs: it starts when the counter is above this.
constexpr int kApronPushToStart = 20;

// How far along the rope, either way of a position's waiting spot, a player's push
// reaches the position.
constexpr float kPlayerApronReach = 30;

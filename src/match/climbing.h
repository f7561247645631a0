// Pushing against the edges of the ring: crossing the ropes into or out of it, climbing
// a corner post, going out to a tag-team apron position or tagging a partner in.
#pragma once

// For a ready slot, after its walking step and before CheckLocation clamps it.
void Climbing(int cyc);

// The push counter a crossing needs: it starts when the counter is above this.
constexpr int kRopePushToCross = 30;

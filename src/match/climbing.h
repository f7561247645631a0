// Pushing against the edges of the ring: crossing the ropes into or out of it, climbing
// a corner post, going out to a tag-team apron position or tagging a partner in.
#pragma once

// For a ready slot, after its walking step and before CheckLocation clamps it.
void Climbing(int cyc);

// The push counter a crossing needs: it starts when the counter is above this.
constexpr int kRopePushToCross = 30;

// Where a slot pressing towards a rope starts crossing it (animations 330 to 335): the
// push zone's edges in x and depth. A slot inside the zone's spans, pressing that way,
// crosses; the computer's routes send a slot there. Any other number gives an empty zone.
struct PushZone {
    float left, right, top, bottom;
};
PushZone CrossingPushZone(int anim);

// Whether slot cyc presses through a rope where he stands: inside a crossing's push zone,
// pressing its way, as the crossings count a push.
bool PushesThroughARope(int cyc);

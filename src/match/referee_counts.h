// Referee counts: a referee's pin press linking him to a pin, a hold or a downed slot
// within his reach and starting the count or the check (the counting itself is the
// referee's animation, anim/referee_decisions.h).
#pragma once

// How close a referee must stand (strictly) to the man he counts or checks: in x, and in
// depth (to a pinner's depth, to a held or downed man's layer).
struct RefereeReach {
    float x, depth;
};
constexpr RefereeReach kPinReach{70, 20}, kHoldReach{70, 15}, kDownReach{60, 10};

// Runs for a ready referee r whose pin flag survived the gates of the action starts. A
// press with nothing in reach does nothing and leaves him ready.
void RefereeChecks(int r);


// The grapple's own states, before any move: the held guard (99), the grab attempt (70),
// the lock-up of the grabber (71) and of the grabbed wrestler (72), and the break-off
// (80). The lock-up is where the counter roll and the choice of a move happen.
#pragma once

#include "stepping/pose_rows.h"

void HeldGuard(int cyc);
void GrabAttempt(int cyc);
// A grab that caught nobody stands the grabber free on this tick of the attempt.
constexpr int kGrabGivesUpAt = 65;
void LockUp(int cyc);
void LockedUp(int cyc);
void BreakOff(int cyc);

// The odds n of the counter roll in a's lock-up with v: one chance in n per tick.
int CounterOdds(int a, int v);

// The odds of a held victim v getting out of a's grip, from the grip's base: the base less
// twice a's technique, made easier for the side the difficulty level favours, and one in
// 10 for a victim in the special state.
int GripOdds(int base, int a, int v);

// A grappler's two looping poses: stepping (still, step, still, the other step) while the
// pair is dragged, and breathing over his own breath length while it stands.
struct GripLoops {
    pose::Loop stepping, breathing;
};
void GripPose(int slot, bool stepping, const GripLoops& loops);

// How a grappler drags the pair: faster pulling (stepping back from the one it holds)
// than pushing, and slowly in depth.
struct DragSpeeds {
    float pull, push, depth;
};
void DragThePair(int a, const DragSpeeds& speeds);

// How a grappler lets go of v (0: of nobody): both posed until `ends`, a shuffle at
// soundTick, then the grappler free and v, if still linked, in its own state.
constexpr int kPartingSellFrame = -1;   // the victim's own sell frame
struct Parting {
    int holderFrame, victimFrame;
    int soundTick, ends;
    int victimAnim, victimReady;
};
void PartGrip(int a, int v, const Parting& p);

// Whether any arrow control of slot is on.
bool DirectionHeld(int slot);

// The ground grapple's own states: the reach down (73), holding a downed man at the head
// (74, held 75) or at the legs (76, held 77), letting go (81), lifting him into the
// lock-up (400). The slingshot is a card (cards_ground_throws.cpp).
#pragma once

#include <span>

void ReachDown(int cyc);
void HoldingHead(int cyc);
void HoldingLegs(int cyc);
void HeldByHead(int cyc);
void HeldByLegs(int cyc);
void GroundLetGo(int cyc);
void GroundLift(int cyc);

// Holder a, gripping a downed man at the head or the legs, starts ground move m (a hold,
// a ground throw, the lift or the let-go): the snapshot every pose of m is drawn from, its
// start facing the way the victim lies.
void StartGroundMove(int a, int m);

// The lift's frames: from this tick on, the lifter's and the lifted man's.
struct LiftStage {
    int from;
    int holderFrame, victimFrame;
};
std::span<const LiftStage> LiftStages();

// How far the holder stands from a downed man's x, and the frames of the grip, the held
// man and the let-go: what the contact sheets draw of the grip itself.
constexpr float kHeadGripApart = 30, kLegsGripApart = 40, kLiftApart = 30;
constexpr int kGripFrame = 950, kHeldHeadFrame = 954, kHeldLegsFrame = 956;
constexpr int kLetGoHolderFrame = 20, kLetGoVictimFrame = 372;

// The odds base of a downed man's escape from the grip (see GripOdds).
constexpr int kGroundEscapeBase = 500;

// What the scenes of a running match share: spots on the floor, men stood, held and
// disarmed there, items laid, what counts as a man fighting, and how long a walk takes.
#pragma once

#include <string>

struct Spot {
    float x, depth;
};

// "(x, depth)", whole pixels.
std::string Said(const Spot& s);
// Where slot s stands, as Said has it.
std::string SaidOf(int s);

// A rest in the box he walks to and a turn's hold-off, as every walking scene allows.
constexpr int kRestAndTurns = 60;

// The roster's men may bring weapons to the ring; a scene's men fight with their hands.
void Disarm(int s);
// Slot s standing free to act at the spot (StandReady), his move's anchor there too.
void StandAt(int s, const Spot& at);
// Slot s holding his box round the spot in the walk attitude given.
void HoldAround(int s, const Spot& at, int attitude);
// Slot s waiting on the apron at that position, holding it.
struct ApronPosition;
void WaitOnTheApron(int s, const ApronPosition& p);
// The team's first apron position.
const ApronPosition& FirstApron(int team);
// Item slot v, an intact item of that kind lying at the spot where nobody carries it.
void LayItem(int v, int kind, const Spot& at);
// Four wooden tables laid round the spot, one on each side of it, the next four item slots:
// a man standing there can step nowhere.
void PenWithTables(const Spot& at);

// A blow (a stomp and a swing among them), a grapple or a pin begun; not a taunt.
bool Attacks(int s);
// Slots a and b are in each other's reach as the computer's attacks measure it.
bool InReach(int a, int b);

// The ticks slot s walks from one spot to another at his own step, across and in depth
// one after the other, as though nothing stood in his way.
int WalkTicks(int s, const Spot& from, const Spot& to);

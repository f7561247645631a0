// What a computer-driven slot does besides walking to its box: it breaks up the other
// side's pins and holds, puts an illegal weapon down when a referee looks, taunts, and
// attacks opponents in reach with odds set by the difficulty. Steps of the
// computer control pass; they set flags, focus, attitude and taunt fields only.
#pragma once

// On a tick whose attitude is re-rolled: close in on the last wrestler of another team who
// pins or holds anybody while that can end the match.
void BreakUpChoice(int i);
// A wrestler with a weapon in the ring, watched by a referee who disqualifies, puts it down.
void WeaponDropBeforeReferee(int i);
// Standing-still taunts, the winners' taunts after the match, and an apron partner's call
// for the tag.
void ComputerTaunts(int i);
// The computer attacks a man within this many layers of his own (strictly).
constexpr float kLayerReach = 10.0f;
// Whether slot v is an opponent of slot i's on his feet in the match within his reach: in
// x as far as the computer is aware, a few layers in depth.
bool OpponentInReach(int i, int v);
// Whether slot i takes slot v on: an opponent in his reach, whom he turns to and attacks,
// but never a partner waiting on the apron, whom no blow reaches; where he keeps to a
// player's man outside (man_outside.h), that man alone.
bool TakesOn(int i, int v);
// Slot i faces slot v: v stands the way he looks, or level with him.
bool Faces(int i, int v);
// Every opponent in reach: focus, and roll for an attack fitting his state (the turn to
// face him is the way out's first step, way_out.cpp).
void AttackScan(int i);

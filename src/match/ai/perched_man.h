// A man on top of a corner post.
// Up there no blow reaches him, and only one thing brings him down against his will: a
// wrestler who climbs the same post knocks him off it (anim/turnbuckles.h). A computer
// man on the perch soon flies or climbs down of his own accord, but a player may sit
// there for as long as he likes, and the computer man who went for him stood under the
// post: a One on One ran to its time limit and was drawn, a Best of Three or a
// Submission never ended. Once a man has sat there a while, the computer man nearest
// him of those who may fight him now goes up after him: into the ring if he stands
// outside it, into that corner, and up the post.
#pragma once

#include "match/corner_posts.h"

// How long a man may sit up a corner post, counted from the start of his climb, before a
// computer man goes up after him: time to turn and pick his flight, and long past the
// time a computer man takes to pick his (he leaves the perch with one chance in about
// thirty-three a tick, so one in about three hundred is still there).
constexpr int kPerchLeftAlone = 240;

// The post computer wrestler i goes up to knock a man off, or nullptr: a man he may fight
// now has sat on it for kPerchLeftAlone, nobody is on his way up it, and of the computer
// men on their feet and free to go who may fight that man, i stands nearest him.
const CornerPost* PostToKnockOff(int i);

// A step of the computer control before its route through the ropes: a wrestler who goes
// up after a man on a post goes for him, and his box is where he walks to climb that
// post, through the ropes first where he stands outside the ring. The climb itself is
// pressed by the computer's climbing (computer_climbing.h).
void GoesUpAfterThePercher(int i);

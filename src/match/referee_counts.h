// Referee counts: a referee's pin press linking him to a pin, a hold or a downed slot
// within his reach and starting the count or the check (the counting itself is the
// referee's animation, anim/referee_decisions.h).
#pragma once


// Runs for a ready referee r whose pin flag survived the gates of the action starts. A
// press with nothing in reach does nothing and leaves him ready.
void RefereeChecks(int r);


// Men knocked out outside the ring, and whether a referee looked at them: a stretch opens
// on the first tick a man lies outside as a referee is asked to come and look at a
// knock-out, and closes once he is on his feet or back in the ring, or the match is over;
// it was looked at if a referee checked him down within it.
#pragma once

struct KnockedOutOutside {
    int stretches = 0, lookedAt = 0;
};

// A new match: no man lying out there yet.
void KnockedOutOutsideStart();
// After every match tick.
void KnockedOutOutsideTick();
// The match is over (or given up): stretches still open are closed.
KnockedOutOutside KnockedOutOutsideEnd();

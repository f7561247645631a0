// The match's own share of the state checksum: its globals, the loop values, the
// settings it reads and the game's random state. Drawing-only state (the crowd
// animation, the tags) stays out, so a match drawn or not sums the same; so does the
// millisecond mark the match clock counts from, which depends on when the match ran,
// not on what happened in it (the clock's minutes and seconds are in).
#pragma once

// Adds the match's part to StateChecksum(); adding it again changes nothing.
void AddMatchChecksumPart();

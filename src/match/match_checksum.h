// The match's own share of the state checksum: its globals, the loop values, the
// settings it reads and the game's random state. Drawing-only state (the crowd
// animation, the tags) stays out, so a match drawn or not sums the same; so does the
// millisecond mark the match clock counts from, which depends on when the match ran,
// not on what happened in it (the clock's minutes and seconds are in).
#pragma once

#include <span>

// Adds the match's part to StateChecksum(): its match-wide values to the registry and
// the random state; adding it again changes nothing.
void AddMatchChecksumPart();

// The names of the match-wide globals that the checksum leaves out, each on purpose.
std::span<const char* const> MatchValuesLeftOut();

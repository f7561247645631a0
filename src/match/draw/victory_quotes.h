// The winner's line on the match-over panel. It belongs to the head a wrestler wears in
// the ring, not to the character: everyone wearing head k says quote k.
#pragma once

// Quote of ring-attire head 1..66; nullptr for any other head (67 has none).
const char* VictoryQuote(int head);

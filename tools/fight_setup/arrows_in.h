// The arrows a player holds to take his man outside back into the ring, as the scenes of
// a player outside and the ledger's player who makes for the ring hold them.
#pragma once

#include <vector>

namespace fight_setup {

// The arrow keys (scan codes) that take slot s, standing outside the ring, to the ropes
// and over them: up from the front floor, in line with the front ropes first; from a side
// floor or the gap beside the ring, across towards it, at a depth near the middle of the
// side ropes'.
std::vector<int> ArrowsIn(int s);

}  // namespace fight_setup

// The frame numbers the game selects, which the frame table defines and nothing else:
// runs of consecutive numbers, kept apart from the poses so that a check of the written
// table can read them without drawing anything.
#pragma once

#include <vector>

namespace dolls {

// The frame numbers the game selects: 664 of them between 1 and 1001, ascending.
const std::vector<int>& definedFrames();

}  // namespace dolls

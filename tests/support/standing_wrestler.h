// A wrestler placed by a test: standing ready in the ring, full of health, middling
// attributes, the standing and lying frames set.
#pragma once

namespace testing_support {

// Slot at world x, depth y (and the layer of that depth), facing dir.
void PlaceStandingWrestler(int slot, float x, float y, int dir);

}  // namespace testing_support

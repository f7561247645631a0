// A wrestler standing ready in the ring, for the tests that make slots fight and the
// contact sheets that play every move.
#pragma once

namespace fight_setup {

// Every per-slot and match array back to zero, and the content tables a fight reads
// (what can be attacked, the styles, the weapons and the items) filled.
void ClearForAFight();

// Slot at x, depth y (and that layer), facing dir, at full health with fresh stun
// points, middling attributes and the fixtures' usual stance, sell and lying frames.
void PlaceStandingWrestler(int slot, float x, float y, int dir);

}  // namespace fight_setup

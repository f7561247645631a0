#include "fight_setup/arrows_in.h"

#include "combat/ring_zones.h"
#include "state/arena_geometry.h"
#include "state/key_codes.h"
#include "state/slots.h"

namespace fight_setup {

namespace {

// He makes for the front ropes this far inside their ends, clear of the posts, and for a
// side's at a depth this near the middle of theirs.
constexpr float kWithinTheEnds = 40;
constexpr float kNearTheMiddle = 40;
constexpr float kSideMiddle = (kRingBack + kRingFront) / 2.0f;

}  // namespace

std::vector<int> ArrowsIn(int s) {
    std::vector<int> arrows;
    if (AreaAt(wX[s], pY[s]) == ArenaArea::FloorFront) {
        arrows.push_back(scan::Up);
        if (wX[s] < kRingLeft + kWithinTheEnds) arrows.push_back(scan::Right);
        if (wX[s] > kRingRight - kWithinTheEnds) arrows.push_back(scan::Left);
        return arrows;
    }
    arrows.push_back(wX[s] < 0 ? scan::Right : scan::Left);
    if (pY[s] > kSideMiddle + kNearTheMiddle) arrows.push_back(scan::Up);
    if (pY[s] < kSideMiddle - kNearTheMiddle) arrows.push_back(scan::Down);
    return arrows;
}

}  // namespace fight_setup

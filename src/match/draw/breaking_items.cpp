#include "match/draw/breaking_items.h"

#include "platform/timer.h"
#include "state/items.h"

namespace {

constexpr int kBreakingCell = 3;   // the cell after the burning ones in each facing
constexpr std::int64_t kNever = -1;

// What the drawing last showed of each slot and on which tick, and when it first showed
// it broken.
int shownFrame[kItemEntries] = {};
std::int64_t shownAt[kItemEntries] = {};
std::int64_t brokeAt[kItemEntries] = {};

}  // namespace

int ItemCellShown(int k, std::int64_t tick) {
    if (k < 0 || k >= kItemEntries) return kIntact;
    const int frame = iFrame[k];
    // Only a break the drawing saw happen caves in: an item first drawn broken after ticks
    // left undrawn (a run that draws only its screenshots) shows as it stands.
    const bool seenWholeJustBefore = shownFrame[k] == kIntact && tick - shownAt[k] <= plat::kMaxTicksPerWait;
    if (frame != kBroken) brokeAt[k] = kNever;
    else if (seenWholeJustBefore) brokeAt[k] = tick;
    shownFrame[k] = frame;
    shownAt[k] = tick;
    if (brokeAt[k] == kNever) return frame;
    if (tick == brokeAt[k]) return kIntact;
    return tick > brokeAt[k] && tick - brokeAt[k] <= kItemBreakingTicks ? kBreakingCell : frame;
}

#include "match/draw/label_layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Sideways places are tried this many columns apart.
constexpr int kSideStep = 4;
// What a move costs, per row or column: a label is best where it hangs, next best a
// little higher, then a little to the side; down over its own man only when it must.
constexpr int kUpCost = 1, kSideCost = 1, kDownCost = 3;
// With no free place, the places tried for the one that covers the least lie this many
// rows apart.
constexpr int kCoverStep = 2;

// The rows a label may not move by: strictly between lo and hi.
struct Blocked {
    int lo, hi;
};

// The moves across that keep the label in the view, within its reach: the one that
// brings it into the view first, then to either side of it, nearest first.
std::vector<int> movesAcross(const LabelRequest& label, const LabelBox& view) {
    const LabelBox& b = label.box;
    const int least = view.left - b.left, most = view.right - b.right;
    // Into the view (a label wider than the view keeps its left edge on the view's).
    const int into = least > most ? least : std::clamp(0, least, most);
    std::vector<int> moves{into};
    for (int d = kSideStep; d <= label.reach; d += kSideStep)
        for (int dx : {into + d, into - d})
            if (dx >= least && dx <= most) moves.push_back(dx);
    return moves;
}

class Placer {
public:
    Placer(const LabelRequest& label, const std::vector<LabelBox>& placed, const std::vector<LabelRequest>& obstacles)
        : label_(label), placed_(placed), obstacles_(obstacles) {}

    // Rows a label moved across by dx may not move by.
    std::vector<Blocked> blocked(int dx) const {
        std::vector<Blocked> rows;
        const LabelBox b = label_.box.moved(dx, 0);
        auto add = [&](const LabelBox& o) {
            if (o.empty() || b.left >= o.right || o.left >= b.right) return;
            rows.push_back({b.top - o.bottom, b.bottom - o.top});
        };
        for (const LabelBox& p : placed_) add(p.grown(kLabelGapAcross, kLabelGap));
        for (const LabelRequest& o : obstacles_)
            if (covers(o)) add(o.box);
        return rows;
    }

    // What the label covers moved by (dx, dy).
    int covered(int dx, int dy) const {
        const LabelBox at = label_.box.moved(dx, dy);
        int area = 0;
        for (const LabelBox& p : placed_) area += at.overlapArea(p);
        for (const LabelRequest& o : obstacles_)
            if (covers(o)) area += at.overlapArea(o.box);
        return area;
    }

private:
    bool covers(const LabelRequest& o) const { return o.owner < 0 || o.owner != label_.owner; }
    const LabelRequest& label_;
    const std::vector<LabelBox>& placed_;
    const std::vector<LabelRequest>& obstacles_;
};

// The free move nearest `from` in the direction `step` (+1 up, -1 down): out of every
// blocked run it lands in, to that run's end.
int nearestFree(const std::vector<Blocked>& rows, int from, int step) {
    int at = from;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Blocked& r : rows)
            if (r.lo < at && at < r.hi) {
                at = step > 0 ? r.hi : r.lo;
                moved = true;
            }
    }
    return at;
}

}  // namespace

int LabelBox::overlapArea(const LabelBox& o) const {
    if (!overlaps(o)) return 0;
    return (std::min(right, o.right) - std::max(left, o.left)) * (std::min(bottom, o.bottom) - std::max(top, o.top));
}

std::vector<LabelMove> LayOutLabels(const std::vector<LabelRequest>& labels, const std::vector<LabelRequest>& obstacles,
                                    const LabelBox& view) {
    std::vector<LabelMove> moves;
    std::vector<LabelBox> placed;
    for (const LabelRequest& label : labels) {
        const Placer placer(label, placed, obstacles);
        // Up no higher than the view's top, down no lower than its foot.
        const int highest = label.box.top - view.top, lowest = std::min(highest, label.box.bottom - view.bottom);
        const std::vector<int> across = movesAcross(label, view);
        const int into = across.front();
        LabelMove best;
        int bestCost = std::numeric_limits<int>::max();
        auto consider = [&](int dx, int dy, int cost) {
            if (cost < bestCost) best = {dx, dy}, bestCost = cost;
        };
        for (int dx : across) {
            const std::vector<Blocked> rows = placer.blocked(dx);
            const int side = kSideCost * std::abs(dx - into);
            const int up = nearestFree(rows, std::max(0, lowest), +1);
            if (up <= highest) consider(dx, up, side + kUpCost * up);
            const int down = nearestFree(rows, std::min(0, highest), -1);
            if (down >= lowest) consider(dx, down, side + (down > 0 ? kUpCost : -kDownCost) * down);
        }
        if (bestCost == std::numeric_limits<int>::max()) {
            // Nowhere free: the place that covers the least, the nearest of those.
            int leastArea = std::numeric_limits<int>::max();
            for (int dx : across)
                for (int dy = lowest; dy <= highest; dy += kCoverStep) {
                    const int area = placer.covered(dx, dy);
                    const int cost = kSideCost * std::abs(dx - into) + (dy >= 0 ? kUpCost * dy : -kDownCost * dy);
                    if (area < leastArea || (area == leastArea && cost < bestCost))
                        leastArea = area, bestCost = cost, best = {dx, dy};
                }
            if (leastArea == std::numeric_limits<int>::max()) best = {into, highest};
        }
        moves.push_back(best);
        placed.push_back(label.box.moved(best.dx, best.dy));
    }
    return moves;
}

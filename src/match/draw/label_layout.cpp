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

// The moves across that keep a label's box in the view, within its reach: the one that
// brings it into the view first, then to either side of it, nearest first.
std::vector<int> movesAcross(const LabelBox& b, int reach, const LabelBox& view) {
    const int least = view.left - b.left, most = view.right - b.right;
    // Into the view (a label wider than the view keeps its left edge on the view's).
    const int into = least > most ? least : std::clamp(0, least, most);
    std::vector<int> moves{into};
    for (int d = kSideStep; d <= reach; d += kSideStep)
        for (int dx : {into + d, into - d})
            if (dx >= least && dx <= most) moves.push_back(dx);
    return moves;
}

// What a box may not cover: the labels placed before it and the obstacles but its
// owner's.
class Placer {
public:
    Placer(int owner, const std::vector<LabelBox>& placed, const std::vector<LabelRequest>& obstacles)
        : owner_(owner), placed_(placed), obstacles_(obstacles) {}

    // Rows the box moved across by dx may not move by.
    std::vector<Blocked> blocked(const LabelBox& box, int dx) const {
        std::vector<Blocked> rows;
        const LabelBox b = box.moved(dx, 0);
        auto add = [&](const LabelBox& o) {
            if (o.empty() || b.left >= o.right || o.left >= b.right) return;
            rows.push_back({b.top - o.bottom, b.bottom - o.top});
        };
        for (const LabelBox& p : placed_) add(p.grown(kLabelGapAcross, kLabelGap));
        for (const LabelRequest& o : obstacles_)
            if (covers(o)) add(o.box);
        return rows;
    }

    // What the box may not cover within `region`: all a search of places there need look
    // at, for in a crowd most of what is placed lies elsewhere.
    std::vector<LabelBox> within(const LabelBox& region) const {
        std::vector<LabelBox> near;
        for (const LabelBox& p : placed_)
            if (p.overlaps(region)) near.push_back(p);
        for (const LabelRequest& o : obstacles_)
            if (covers(o) && o.box.overlaps(region)) near.push_back(o.box);
        return near;
    }

private:
    bool covers(const LabelRequest& o) const { return o.owner < 0 || o.owner != owner_; }
    int owner_;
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

bool free(const std::vector<Blocked>& rows, int dy) {
    return std::none_of(rows.begin(), rows.end(), [dy](const Blocked& r) { return r.lo < dy && dy < r.hi; });
}

// The rows one form of a label may move by: up to its rise and the view's top, down to
// the view's foot.
struct Rows {
    int lowest, highest;
};
Rows rowsFor(const LabelBox& box, int rise, int drop, const LabelBox& view) {
    int highest = box.top - view.top, lowest = box.bottom - view.bottom;
    if (rise != kAsFarAsTheView) highest = std::min(highest, rise);
    if (drop != kAsFarAsTheView) lowest = std::max(lowest, -drop);
    return {std::min(highest, lowest), highest};
}

constexpr int kNowhere = std::numeric_limits<int>::max();

// The best place of one form of a label, and what it costs (kNowhere: no free place).
struct Choice {
    LabelMove move;
    int cost = kNowhere;
    void consider(LabelMove m, int c) {
        if (c < cost) move = m, cost = c;
    }
};

int moveCost(int side, int dy) { return side + (dy >= 0 ? kUpCost * dy : -kDownCost * dy); }

Choice placeForm(const LabelRequest& label, bool small, int rise, const Placer& placer, const LabelBox& view) {
    const LabelBox& box = small ? label.small : label.box;
    const Rows r = rowsFor(box, rise, label.drop, view);
    const std::vector<int> across = movesAcross(box, label.reach, view);
    const int into = across.front();
    const bool stood = label.last && label.last->small == small;
    Choice c;
    for (int dx : across) {
        const std::vector<Blocked> rows = placer.blocked(box, dx);
        const int side = kSideCost * std::abs(dx - into);
        // Anywhere but where it stood costs the gain it must make to move.
        const int leave = stood ? kLabelStays : 0;
        const int up = nearestFree(rows, std::max(0, r.lowest), +1);
        if (up <= r.highest) c.consider({dx, up, small}, side + kUpCost * up + leave);
        const int down = nearestFree(rows, std::min(0, r.highest), -1);
        if (down >= r.lowest) c.consider({dx, down, small}, side + moveCost(0, down) + leave);
    }
    if (stood) {
        const LabelMove& was = *label.last;
        const int least = view.left - box.left, most = view.right - box.right;
        const bool inView = was.dx >= least && was.dx <= most && std::abs(was.dx - into) <= label.reach;
        if (inView && was.dy >= r.lowest && was.dy <= r.highest && free(placer.blocked(box, was.dx), was.dy))
            c.consider(was, moveCost(kSideCost * std::abs(was.dx - into), was.dy));
    }
    return c;
}

// Nowhere free: the place that covers the least, the nearest of those.
LabelMove leastCovering(const LabelRequest& label, bool small, const Placer& placer, const LabelBox& view) {
    const LabelBox& box = small ? label.small : label.box;
    const Rows r = rowsFor(box, label.rise, label.drop, view);
    const std::vector<int> across = movesAcross(box, label.reach, view);
    const int into = across.front();
    LabelMove best{into, r.highest, small};
    int leastArea = kNowhere, bestCost = kNowhere;
    const auto [fewest, most] = std::minmax_element(across.begin(), across.end());
    const std::vector<LabelBox> near =
        placer.within({box.left + *fewest, box.top - r.highest, box.right + *most, box.bottom - r.lowest});
    for (int dx : across)
        for (int dy = r.lowest; dy <= r.highest; dy += kCoverStep) {
            const LabelBox at = box.moved(dx, dy);
            int area = 0;
            for (const LabelBox& o : near) area += at.overlapArea(o);
            const int cost = moveCost(kSideCost * std::abs(dx - into), dy);
            if (area < leastArea || (area == leastArea && cost < bestCost))
                leastArea = area, bestCost = cost, best = {dx, dy, small};
        }
    return best;
}

}  // namespace

LabelBox LabelBox::united(const LabelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

int LabelBox::overlapArea(const LabelBox& o) const {
    if (!overlaps(o)) return 0;
    return (std::min(right, o.right) - std::max(left, o.left)) * (std::min(bottom, o.bottom) - std::max(top, o.top));
}

std::vector<LabelMove> LayOutLabels(const std::vector<LabelRequest>& labels, const std::vector<LabelRequest>& obstacles,
                                    const LabelBox& view, std::vector<bool>* wholeFits) {
    std::vector<LabelMove> moves;
    std::vector<LabelBox> placed;
    if (wholeFits) wholeFits->clear();
    for (const LabelRequest& label : labels) {
        const Placer placer(label.owner, placed, obstacles);
        // A shrunk label grows again only with room to spare.
        const bool wasSmall = !label.small.empty() && label.last && label.last->small;
        const bool shrinks = !label.small.empty() && !(label.keepsWhole && !wasSmall);
        const int wholeRise = wasSmall && label.rise != kAsFarAsTheView ? label.rise - kLabelRegrows : label.rise;
        const Choice whole = placeForm(label, false, wholeRise, placer, view);
        if (wholeFits) wholeFits->push_back(whole.cost != kNowhere);
        Choice c = wasSmall && !label.mayGrow ? Choice{} : whole;
        if (c.cost == kNowhere && shrinks) c = placeForm(label, true, label.rise, placer, view);
        const LabelMove best = c.cost != kNowhere ? c.move : leastCovering(label, shrinks, placer, view);
        moves.push_back(best);
        placed.push_back((best.small ? label.small : label.box).moved(best.dx, best.dy));
    }
    return moves;
}

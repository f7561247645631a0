#include "match/ai/free_floor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/slot_control.h"
#include "state/slots.h"

namespace {

// A grid over one slot's limits, its cells shut where a box reaches into them.
struct Grid {
    float left = 0, top = 0;
    int across = 0, deep = 0;
    std::vector<unsigned char> shut;
    std::vector<int> from;   // the cell a search reached each from; kUnreached, or the start's own

    int cells() const { return across * deep; }
    int cellAt(float x, float depth) const {
        const int cx = std::clamp(static_cast<int>((x - left) / kCellAcross), 0, across - 1);
        const int cy = std::clamp(static_cast<int>((depth - top) / kCellDeep), 0, deep - 1);
        return cy * across + cx;
    }
    float x0(int c) const { return left + static_cast<float>(c % across) * kCellAcross; }
    float y0(int c) const { return top + static_cast<float>(c / across) * kCellDeep; }
    // Whether the cell's ground meets the box (closed: a goal's edge counts).
    bool meets(int c, const BlockBox& b) const {
        return x0(c) <= b.right && x0(c) + kCellAcross >= b.left && y0(c) <= b.bottom && y0(c) + kCellDeep >= b.top;
    }
};

constexpr int kUnreached = -1;

// Shuts every cell whose ground reaches into the box (open, as the blocking has it): a
// slot anywhere in a cell left open stands clear of it.
void shutUnder(Grid& g, const BlockBox& b) {
    const int x1 = std::max(0, static_cast<int>(std::floor((b.left - g.left) / kCellAcross)));
    const int x2 = std::min(g.across - 1, static_cast<int>(std::floor((b.right - g.left) / kCellAcross)));
    const int y1 = std::max(0, static_cast<int>(std::floor((b.top - g.top) / kCellDeep)));
    const int y2 = std::min(g.deep - 1, static_cast<int>(std::floor((b.bottom - g.top) / kCellDeep)));
    for (int cy = y1; cy <= y2; ++cy)
        for (int cx = x1; cx <= x2; ++cx) {
            const int c = cy * g.across + cx;
            const bool inside = g.x0(c) < b.right && g.x0(c) + kCellAcross > b.left && g.y0(c) < b.bottom &&
                                g.y0(c) + kCellDeep > b.top;
            if (inside) g.shut[c] = 1;
        }
}

Grid& gridFor(int i) {
    static Grid g;
    g.left = static_cast<float>(lLeft[i]);
    g.top = static_cast<float>(lTop[i]);
    g.across = std::max(1, static_cast<int>(std::ceil((static_cast<float>(lRight[i]) - g.left) / kCellAcross)));
    g.deep = std::max(1, static_cast<int>(std::ceil((static_cast<float>(lBot[i]) - g.top) / kCellDeep)));
    g.shut.assign(g.cells(), 0);
    g.from.assign(g.cells(), kUnreached);
    BlockBox boxes[kMostBlockingBoxes];
    const int n = BlockingBoxes(i, boxes, kMostBlockingBoxes);
    for (int k = 0; k < n; ++k)
        if (!boxes[k].holds(wX[i], pY[i])) shutUnder(g, boxes[k]);
    return g;
}

// The goal cut to the slot's limits, so that a goal beyond a rope (where he crosses) or
// past his area's edge leaves the strip along that edge.
BlockBox cutToLimits(int i, BlockBox b) {
    if (b.left > b.right) std::swap(b.left, b.right);
    if (b.top > b.bottom) std::swap(b.top, b.bottom);
    const auto cut = [](float& v, int low, int high) {
        v = std::clamp(v, static_cast<float>(low), static_cast<float>(high));
    };
    cut(b.left, lLeft[i], lRight[i]);
    cut(b.right, lLeft[i], lRight[i]);
    cut(b.top, lTop[i], lBot[i]);
    cut(b.bottom, lTop[i], lBot[i]);
    return b;
}

struct Step {
    int dx, dy;
};
// Straight steps first, so that of two walks as short the one with fewer turns is found.
constexpr Step kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// The cell one step on, or -1 off the grid or shut. A diagonal step may pass the corner
// of a shut cell, or go between two that meet only at their corners: the blocking slides a
// diagonal step that lands in a box along it, round its corner, so such a way is open.
// Kept from corners, a man whose way led between two tables meeting corner to corner
// walked round the longer one, four times as far.
int stepOn(const Grid& g, int c, const Step& s) {
    const int cx = c % g.across + s.dx, cy = c / g.across + s.dy;
    if (cx < 0 || cy < 0 || cx >= g.across || cy >= g.deep) return -1;
    const int to = cy * g.across + cx;
    return g.shut[to] ? -1 : to;
}

// The end of the route's first straight stretch, from the goal cell back to the start.
int firstStretchEnd(const Grid& g, int start, int goal) {
    std::vector<int> way;
    for (int c = goal; c != start; c = g.from[c]) way.push_back(c);
    std::reverse(way.begin(), way.end());
    const auto dir = [&](int a, int b) { return Step{b % g.across - a % g.across, b / g.across - a / g.across}; };
    const Step first = dir(start, way[0]);
    std::size_t end = 0;
    while (end + 1 < way.size()) {
        const Step next = dir(way[end], way[end + 1]);
        if (next.dx != first.dx || next.dy != first.dy) break;
        ++end;
    }
    return way[end];
}

}  // namespace

RouteFound RouteOverTheFloor(int i, const BlockBox& goalBox, Place& leg) {
    Grid& g = gridFor(i);
    const BlockBox goal = cutToLimits(i, goalBox);
    const int start = g.cellAt(wX[i], pY[i]);
    if (g.meets(start, goal)) return RouteFound::AlreadyThere;
    g.shut[start] = 0;
    static std::vector<int> queue;
    queue.assign(1, start);
    g.from[start] = start;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int c = queue[head];
        for (const Step& s : kSteps) {
            const int to = stepOn(g, c, s);
            if (to < 0 || g.from[to] != kUnreached) continue;
            g.from[to] = c;
            if (g.meets(to, goal)) {
                const int end = firstStretchEnd(g, start, to);
                leg = {std::min(g.x0(end) + kCellAcross / 2, static_cast<float>(lRight[i])),
                       std::min(g.y0(end) + kCellDeep / 2, static_cast<float>(lBot[i]))};
                return RouteFound::Found;
            }
            queue.push_back(to);
        }
    }
    return RouteFound::None;
}

// Where each cell's root sits: the pose's drawing is centred in its cell and the root
// rounded to a whole pixel, so a frame's offsets come out as whole numbers.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dolls/cells.h"
#include "dolls/doll_painter.h"

namespace dolls {
namespace {

// A drawing must stay this far inside its cell: centring rounds the root to a whole
// pixel, and the anti-aliased rim of an outline spreads half a pixel further.
constexpr double kCellMargin = 1.5;

// Centres the drawing in the cell. A drawing larger than the cell loses its edge on the
// side nearer the root: that is the waist, where the other part of the figure covers the
// cut.
int fitAxis(double lo, double hi, int size) {
    const double half = size / 2.0;
    if (hi - lo <= size) return static_cast<int>(std::lround(-(lo + hi) / 2));
    // The root is at 0: keep the far edge inside.
    if (-lo > hi) return static_cast<int>(std::ceil(-half - lo));   // root nearer the high edge
    return static_cast<int>(std::floor(half - hi));
}

Anchor fitted(const Box& b, int w, int h) { return {fitAxis(b.left, b.right, w), fitAxis(b.top, b.bottom, h)}; }

template <typename Cell, typename Extent>
std::vector<Anchor> anchorsOf(const std::vector<Cell>& cells, Extent extent, int w, int h) {
    std::vector<Anchor> out;
    for (const Cell& c : cells) out.push_back(fitted(extent(c.pose), w, h));
    return out;
}

// A head cell keeps its middle on the cell's middle, whatever the tilt.
Anchor headAnchorOf(const HeadPose& pose) {
    const Vec c = headCentre(pose);
    return {static_cast<int>(std::lround(-c.x)), static_cast<int>(std::lround(-c.y))};
}

}  // namespace

Anchor bodyAnchor(int cell) {
    static const std::vector<Anchor> a = anchorsOf(bodyCells(), bodyExtent, kBodyW, kBodyH);
    return a.at(static_cast<std::size_t>(cell));
}

Anchor legsAnchor(int cell) {
    static const std::vector<Anchor> a = anchorsOf(legsCells(), legsExtent, kLegsW, kLegsH);
    return a.at(static_cast<std::size_t>(cell));
}

Anchor headAnchor(int cell) {
    return headAnchorOf(headCells().at(static_cast<std::size_t>(cell % kHeadFaces)).pose);
}

std::vector<std::string> overflowingCells() {
    std::vector<std::string> out;
    auto check = [&out](const char* kind, const std::string& name, const Box& b, int w, int h, double margin) {
        const double bw = b.right - b.left, bh = b.bottom - b.top;
        if (bw <= w - margin && bh <= h - margin) return;
        char line[128];
        std::snprintf(line, sizeof line, "%s %-14s %5.1f x %5.1f (cell %d x %d)", kind, name.c_str(), bw, bh, w, h);
        out.push_back(line);
    };
    for (const BodyCell& c : bodyCells()) check("body", c.name, bodyExtent(c.pose), kBodyW, kBodyH, kCellMargin);
    for (const LegsCell& c : legsCells()) check("legs", c.name, legsExtent(c.pose), kLegsW, kLegsH, kCellMargin);
    return out;
}

int nearestHead(double drawnDir, bool flip, Face face) {
    const std::vector<HeadCell>& heads = headCells();
    int best = 0;
    double bestScore = 1e9;
    for (int pass = 0; pass < 2 && bestScore >= 1e8; ++pass) {
        for (int i = 0; i < static_cast<int>(heads.size()); ++i) {
            const HeadPose& h = heads[static_cast<std::size_t>(i)].pose;
            // The talking face and the heel's faces are kept for the frames that name them;
            // 0 and 2 stay available, the heel rule turns them into 3 and 5.
            if (i == 1 || (i >= kHeelFaces && i < 2 * kHeelFaces)) continue;
            if (pass == 0 && h.flip != flip) continue;
            const double diff = std::fabs(normalizeAngle(drawnHeadDir(h) - drawnDir));
            const double score = diff + (h.face == face ? 0.0 : 28.0);
            if (score < bestScore) bestScore = score, best = i;
        }
    }
    return best;
}

}  // namespace dolls

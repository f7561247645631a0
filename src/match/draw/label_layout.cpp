#include "match/draw/label_layout.h"

#include <algorithm>


namespace {

// Labels move up a row at a time: the nearest free place, so a label stays as close to
// its wrestler as the others let it.
constexpr int kStep = 1;

}  // namespace

int LabelBox::overlapArea(const LabelBox& o) const {
    if (!overlaps(o)) return 0;
    return (std::min(right, o.right) - std::max(left, o.left)) * (std::min(bottom, o.bottom) - std::max(top, o.top));
}

std::vector<int> LayOutLabels(const std::vector<LabelRequest>& labels, const std::vector<LabelRequest>& obstacles,
                              int top) {
    std::vector<int> lifts(labels.size(), 0);
    std::vector<LabelBox> placed;
    for (size_t n = 0; n < labels.size(); ++n) {
        const LabelRequest& label = labels[n];
        // What a place covers: the labels placed so far and the others' obstacles.
        auto covered = [&](const LabelBox& at) {
            int area = 0;
            for (const LabelBox& p : placed) area += at.overlapArea(p);
            for (const LabelRequest& o : obstacles)
                if (o.owner < 0 || o.owner != label.owner) area += at.overlapArea(o.box);
            return area;
        };
        int best = 0, bestArea = covered(label.box);
        const int highest = std::max(0, label.box.top - top);
        for (int dy = kStep; bestArea > 0 && dy <= highest; dy += kStep) {
            const int area = covered(label.box.raised(dy));
            if (area < bestArea) best = dy, bestArea = area;
        }
        lifts[n] = best;
        placed.push_back(label.box.raised(best));
    }
    return lifts;
}

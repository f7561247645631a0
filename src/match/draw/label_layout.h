// Where the labels over the participants go. Each label hangs at its own place over its
// wrestler; one that would cover a label placed before it, a face, a body held up in the
// air or a line of the head-up display moves, the least it must: up, or a little to the
// side while it still stands over its own man, or (when there is no room above) down
// over its own man, so that every label can be read and nothing of the fight is
// hidden. Labels keep a little apart, so that each reads as one. Pure layout: it reads
// and changes nothing of the match.
#pragma once

#include <vector>

// A rectangle on the canvas: x from left up to (not including) right, y from top up to
// bottom. Empty when right <= left or bottom <= top.
struct LabelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const LabelBox& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    int overlapArea(const LabelBox& o) const;
    LabelBox raised(int dy) const { return {left, top - dy, right, bottom - dy}; }
    LabelBox moved(int dx, int dy) const { return {left + dx, top - dy, right + dx, bottom - dy}; }
    // Grown by across columns at either side and by rows above and below.
    LabelBox grown(int across, int rows) const { return {left - across, top - rows, right + across, bottom + rows}; }
};

// A label, or what no label may cover (a face), and whose it is: a label may cover what
// is its own wrestler's. Owner -1 is nobody's. A label may move sideways up to `reach`
// columns either way.
struct LabelRequest {
    LabelBox box;   // a label: where it hangs at its own place
    int owner = -1;
    int reach = 0;
};

// How far a label is moved: right by dx, up by dy (down when dy is negative).
struct LabelMove {
    int dx = 0, dy = 0;
    bool operator==(const LabelMove&) const = default;
};

// Rows kept free between two labels one over the other, and columns between two side by
// side, where two words in a row would read as one.
constexpr int kLabelGap = 3, kLabelGapAcross = 10;

// Where each label goes, in the order given: earlier labels keep their places first.
// No label covers another (nor comes within the gaps of it) or any of the obstacles
// but its owner's, and each stays within `view` across and below its top; a label is
// moved down only as far as the view's foot. When there is no free place, a label takes
// the place where it covers the least.
std::vector<LabelMove> LayOutLabels(const std::vector<LabelRequest>& labels, const std::vector<LabelRequest>& obstacles,
                                    const LabelBox& view);

// Where the labels over the participants go. Each label hangs at its own place over its
// wrestler; one that would cover a label placed before it, a face or a body held up in
// the air moves up, the least it must, so that every label can be read and nothing of
// the fight is hidden. Pure layout: it reads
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
};

// A label, or what no label may cover (a face), and whose it is: a label may cover what
// is its own wrestler's. Owner -1 is nobody's.
struct LabelRequest {
    LabelBox box;   // a label: where it hangs at its own place
    int owner = -1;
};

// How far up (in rows) each label is moved, in the order given: earlier labels keep
// their places first. No label covers another or any of the obstacles but its owner's.
// A label never moves above row `top`; when there is no free place below it, the label
// takes the place where it covers the least.
std::vector<int> LayOutLabels(const std::vector<LabelRequest>& labels, const std::vector<LabelRequest>& obstacles,
                              int top);

// Where the labels over the participants go. Each label hangs at its own place over its
// wrestler; one that would cover a label placed before it, a face, a body held up in the
// air or a line of the head-up display moves, the least it must: up, or a little to the
// side while it still stands over its own man, or (when there is no room above) down
// over its own man, so that every label can be read and nothing of the fight is
// hidden. Labels keep a little apart, so that each reads as one. A label rises only so
// far over its man, for one that stands higher no longer reads as his: where the whole
// of it finds no room within that, it shrinks to its lower part (unless the caller says
// it keeps whole a moment longer), and where that finds none either it covers the least
// it can. A label stays where it stood in the frame
// before while that place is free, unless a place much nearer its own comes free: a
// crowd of labels that shuffles whenever anybody moves cannot be followed. Pure layout:
// it reads and changes nothing of the match.
#pragma once

#include <optional>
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
    // The least box holding both (an empty one adds nothing).
    LabelBox united(const LabelBox& o) const;
};

// How far a label is moved: right by dx, up by dy (down when dy is negative); and whether
// it is shrunk to its lower part.
struct LabelMove {
    int dx = 0, dy = 0;
    bool small = false;
    bool operator==(const LabelMove&) const = default;
};

// A label's rise, or drop, with no bound but the view's top, or foot.
constexpr int kAsFarAsTheView = -1;

// A label, or what no label may cover (a face), and whose it is: a label may cover what
// is its own wrestler's. Owner -1 is nobody's. A label may move sideways up to `reach`
// columns either way, up to `rise` rows over its own place and `drop` rows under it.
struct LabelRequest {
    LabelBox box;   // a label: where it hangs at its own place
    int owner = -1;
    int reach = 0;
    int rise = kAsFarAsTheView, drop = kAsFarAsTheView;
    LabelBox small{};                // its lower part at its own place; empty: it never shrinks
    std::optional<LabelMove> last{}; // where it stood in the frame before, if it was drawn
    bool mayGrow = true;             // shrunk in the frame before, it may grow whole again
    bool keepsWhole = false;         // whole in the frame before and squeezed only a moment: it
                                     // covers the least it can rather than shrink
};

// Rows kept free between two labels one over the other, and columns between two side by
// side, where two words in a row would read as one.
constexpr int kLabelGap = 3, kLabelGapAcross = 10;

// Rows a label may save by leaving the place it stood in for a free one nearer its own,
// and still stay: labels move for a real gain, not for every row a neighbour frees.
constexpr int kLabelStays = 12;
// A shrunk label grows whole again only where the whole stands this many rows lower than
// its rise allows, so that one at the edge of its room does not change size each frame.
constexpr int kLabelRegrows = 16;

// Where each label goes, in the order given: earlier labels keep their places first.
// No label covers another (nor comes within the gaps of it) or any of the obstacles
// but its owner's, and each stays within `view` across and below its top, and within its
// rise and drop; a label is moved down only as far as the view's foot. When there is no free
// place, a label takes the place where it covers the least. `wholeFits`, when given, tells
// of each whether its whole found a free place (one shrunk before: with room to regrow),
// whichever form it took: what the caller needs to let a label change size only once the
// change has held a while.
std::vector<LabelMove> LayOutLabels(const std::vector<LabelRequest>& labels, const std::vector<LabelRequest>& obstacles,
                                    const LabelBox& view, std::vector<bool>* wholeFits = nullptr);

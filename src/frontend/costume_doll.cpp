#include "frontend/costume_doll.h"

#include <algorithm>

#include "frontend/menu_kit.h"
#include "state/image_catalogue.h"
#include "state/sprite_composition.h"

namespace {
// The first stance's standing frame. Each costume strip holds one cell per image number,
// drawn in the pose of cell 0 of a wrestler's own strips, the cells this frame shows, so
// the frame's places and layers fit the costume cells as they fit the match's.
constexpr int kDollFrame = 1;
}  // namespace

void DrawCostumeDoll(int head, int body, int legs, int x, int y) {
    const PlacedFigure f = PlaceFrame(kDollFrame, float(x), float(y), 0, 0);
    const int low = std::min({f.head.layer, f.body.layer, f.legs.layer});
    const int high = std::max({f.head.layer, f.body.layer, f.legs.layer});
    // Layer by layer, and on one layer head, then body, then legs, as the match draws.
    for (int layer = low; layer <= high; ++layer) {
        if (f.head.layer == layer) DrawPicture(gHeads, int(f.head.x), int(f.head.y), head - 1);
        if (f.body.layer == layer) DrawPicture(gBodies, int(f.body.x), int(f.body.y), body - 1);
        if (f.legs.layer == layer) DrawPicture(gLegs, int(f.legs.x), int(f.legs.y), legs - 1);
    }
}

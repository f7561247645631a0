// A headless canvas the size of the match's, with helpers to make solid-coloured
// pictures and an empty arena to put them in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "support/headless_session.h"
#include "support/test_support.h"

namespace testing_support {

class ArenaScene {
public:
    ArenaScene();
    ~ArenaScene();

    // Every slot, item, weapon, explosion and scenery picture cleared; no meters, no
    // crowd, no cage, no blood; the normal view in the narrow display mode.
    void clear();
    // A picture of w by h in one colour, or a strip of cells of one colour each, or a
    // picture whose left half and right half differ; centred on its point.
    plat::Image solid(int w, int h, Rgb c);
    plat::Image strip(int w, int h, const std::vector<Rgb>& cells);
    plat::Image halves(int w, int h, Rgb left, Rgb right);
    // Slot s with only a body, of picture img, centred at (x, y) on layer z.
    void body(int s, plat::Image img, float x, float y, int z);
    // Draws one arena frame over the background and reads it back.
    Frame draw();

    static constexpr Rgb kBackground{20, 30, 60};

private:
    plat::Image load(int w, int h, const std::function<std::uint32_t(int, int)>& pixel);
    TempFolder dir_;
    std::unique_ptr<HeadlessSession> session_;
    int files_ = 0;
};

}  // namespace testing_support

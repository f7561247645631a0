// The marker at the edge of the view for a player's wrestler the camera does not show.
#include <gtest/gtest.h>

#include <string>

#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/draw/off_view_markers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "panel_texts.h"

using namespace testing_support;

// Each case draws only DrawOffViewMarkers on a 650 by 410 headless frame and counts the
// near-yellow pixels.
TEST(OffViewMarkers, APlayersWrestlerOutOfViewIsShownAtTheEdgeTowardsHim) {
    struct Case {
        const char* what;
        int control, out;
        float x, y;          // screen x and depth
        // A zero pair marks a case where no marker should be drawn.
        int left, right;     // columns the marker's yellow must lie in; none when both 0
        int top, bottom;
    };
    const Case cases[] = {
        {"far out to the left", 1, 1, -400, 250, 0, 120, 200, 300},
        {"far out to the right", 2, 1, 900, 250, 420, 542, 200, 300},
        {"down on the front floor", 3, 1, 200, 555, 100, 300, 380, 410},
        {"in view: no marker", 1, 1, 200, 250, 0, 0, 0, 0},
        {"the computer's wrestler: no marker", 0, 1, -400, 250, 0, 0, 0, 0},
        {"still backstage: no marker", 1, 0, -400, 250, 0, 0, 0, 0},
    };
    HeadlessSession session(650, 410);
    loadGameFonts();
    optFullscreen = 0;
    NormalView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot arrays are rebuilt for each case, so nothing from the previous case carries
        // over.
        CreateSlotArrays();
        no_plays = 1;
        pControl[1] = c.control;
        pOut[1] = c.out;
        pX[1] = c.x;
        pY[1] = c.y;
        pName[1] = "Dax Corrigan";
        const Frame f = frameOf(DrawOffViewMarkers);
        int yellow = 0, outside = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                // A pixel counts as yellow when it is within 40 of pure yellow.
                if (!near(f.at(x, y), Rgb{255, 255, 0}, 40)) continue;
                ++yellow;
                if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) ++outside;
            }
        // A no-marker case passes only when not one yellow pixel is drawn.
        if (c.left == 0 && c.right == 0) {
            EXPECT_EQ(yellow, 0);
            continue;
        }
        // More than 30 pixels are needed to show a drawn marker rather than a stray pixel, and
        // none may fall outside the expected box.
        EXPECT_GT(yellow, 30);
        EXPECT_EQ(outside, 0);
    }
}
